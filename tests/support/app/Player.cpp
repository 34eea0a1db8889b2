/*
 * Brings the whole game up on a prepared data folder and returns to the test once the cafe scene
 * is current. PlayerDevice comes first among the bases, so the save is on the disk before the
 * Driver base is given its folder.
 */
#include "support/app/Player.h"

#include <fstream>

#include "engine/core/Build.h"
#include "engine/core/Resources.h"
#include "engine/scene/Stage.h"

namespace velvaro {

PlayerDevice::PlayerDevice(const Save& save) {
    // Every connection complains that nobody listens to its login status, and a slow machine's keep-alive that
    // nobody listens to its lag.
    log.Allow("沒有人偵聽 NotifyLoginStatus");
    log.Allow("沒有人偵聽 NotifySocketPingPong");
    save.WriteTo(folder.Path());
}

Lacking::Lacking(const Save& save, std::string_view table, std::string_view id)
    : PlayerDevice(save), Driver({.dataFolder = folder.Path()}) {
    const std::string file = fmt::format("TableAssets/{}.yaml", table);
    std::ifstream stream(Build::SourceFolder() / "assets" / file);
    std::string rows{std::istreambuf_iterator<char>(stream), {}};
    // Rows come in two YAML styles, a block that begins "- Id: x" and a one-line "- {Id: x,"; both
    // are tried.
    size_t from = rows.find(fmt::format("\n  - Id: {}\n", id));
    if (from == std::string::npos) from = rows.find(fmt::format("\n  - {{Id: {},", id));
    if (from == std::string::npos) throw std::invalid_argument(fmt::format("{} has no row {}", file, id));
    // The newline before the row stays, for the next row to follow. For the last row the second
    // find gives npos, and the huge count erases to the end of the text.
    rows.erase(from + 1, rows.find("\n  - ", from + 1) - from);
    Resources::Provide(file, std::move(rows));
    Until([] { return Stage::Current().SceneName() == "GameScene"; }, 30, "the cafe").Wait(.2);
}

Player::Player(const Save& save, Vec2 size, uint64_t seed)
    : PlayerDevice(save), Driver({.dataFolder = folder.Path(), .seed = seed, .size = size}) {
    WaitForCafe();
}

Player& Player::Relaunch() {
    Driver::Relaunch();
    WaitForCafe();
    return *this;
}

void Player::WaitForCafe() {
    Until([] { return Stage::Current().SceneName() == "GameScene"; }, 30, "the cafe");
    Wait(.2);
}

}  // namespace velvaro
