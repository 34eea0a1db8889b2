// An engine fixture with a fresh data folder, whose stored settings survive Relaunch.
#pragma once

#include "engine/core/TempFolder.h"
#include "platform/DataFolder.h"
#include "platform/StoredSettings.h"
#include "support/engine/EngineTest.h"

namespace velvaro {

class StorageTest : public EngineTest {
protected:
    StorageTest() { Relaunch(); }
    ~StorageTest() override { engine.reset(); }

    void Relaunch() {
        EngineTest::Relaunch();
        DataFolder::Open(folder.Path());
        StoredSettings::Open(folder.Path() / "settings.db");
    }

    TempFolder folder;
};

}  // namespace velvaro
