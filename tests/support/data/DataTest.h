// A storage fixture whose models stand on the small tables beside this file, so that tuning the game breaks no test.
#pragma once

#include "data/DataModal.h"
#include "data/common/RedDotEventSender.h"
#include "engine/core/Build.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "support/platform/StorageTest.h"

namespace velvaro {

class DataTest : public StorageTest {
protected:
    DataTest() { Prepare(); }

    void Relaunch() {
        StorageTest::Relaunch();
        Prepare();
    }

    static DataModal& Data() { return DataModal::Instance(); }
    static int Coins() { return Data().ProfileData().Money(); }
    static void GiveCoins(int coins) { Data().ProfileData().AddMoney(coins, "test"); }
    static int TimesDone(GuideMissionActionType action) {
        return Data().GuideMissionData().Histories().GetActionDidTimes(action);
    }
    // Whatever its kind; empty when absent.
    static std::string StoredText(std::string_view key) { return StoredSettings::Show(key); }

    // A subscriber for the test's own listeners.
    Object watcher;
    // What was last sent for each dot.
    std::map<RedDotType, bool> redDots;

private:
    void Prepare() {
        Resources::AddFolder(Build::SourceFolder() / "tests/support/data/assets");
        RedDotEventSender::OnRedDotEvent().Connect(&watcher,
                                                   [this](RedDotType type, bool show) { redDots[type] = show; });
    }
};

}  // namespace velvaro
