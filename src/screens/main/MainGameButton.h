#pragma once

namespace velvaro {

// Where a reward flies to. Coin and Gacha have no button to fly into.
enum class MainGameButton {
    Facility = 1,
    Menu,
    Employee,
    Closet,
    Research,
    Synthesis,
    Collection,
    Story,
    Review,
    Coin,
    Gacha,
    Survay,
};

}  // namespace velvaro
