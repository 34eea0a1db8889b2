// A whole-game test's player: the driver in a fresh data folder, with the log captured.
//
//     Player player{Saves::AfterTutorial().WithCoins(10)};
//     player.Tap("設施").Tap("L_twotable2_001").Tap("BuyButton");
//     EXPECT_TRUE(player.Sees("喵幣不足！"));
//     EXPECT_EQ(player.Relaunch().Coins(), 10);
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/TempFolder.h"
#include "support/engine/LogCapture.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Saves.h"

namespace velvaro {

// What must be in place before the driver launches the game.
struct PlayerDevice {
    explicit PlayerDevice(const Save& save);

    LogCapture log;
    TempFolder folder;
};

// A launch on the game's content without one row of a table, as it stands in for the file before the tables are read.
struct Lacking : PlayerDevice, Driver {
    Lacking(const Save& save, std::string_view table, std::string_view id);
};

class Player : public PlayerDevice, public Driver {
public:
    static constexpr Vec2 kTallScreen{576, 1280};

    // Launches the game and waits until the cafe has opened.
    explicit Player(const Save& save = Saves::Empty(), Vec2 size = Screen::kDesignSize, uint64_t seed = 1);

    // Quits, launches again and waits until the cafe has opened.
    Player& Relaunch();
    DataModal& Data() { return DataModal::Instance(); }
    int Coins() { return Data().ProfileData().Money(); }

private:
    void WaitForCafe();
};

}  // namespace velvaro
