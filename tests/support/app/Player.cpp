#include "support/app/Player.h"

#include "engine/scene/Stage.h"

namespace velvaro {

PlayerDevice::PlayerDevice(const Save& save) {
    // Every connection complains that nobody listens to its login status, and a slow machine's keep-alive that
    // nobody listens to its lag.
    log.Allow("沒有人偵聽 NotifyLoginStatus");
    log.Allow("沒有人偵聽 NotifySocketPingPong");
    save.WriteTo(folder.Path());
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
