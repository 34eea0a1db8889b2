// One simple thing that RewardGeneric shows.
#pragma once

#include <string>
#include <vector>

#include "screens/main/MainGameButton.h"

namespace velvaro {

struct Sprite;

struct RewardItem {
    static std::vector<RewardItem> AddMoney(int addNum);
    static std::vector<RewardItem> AddGachaTicket(int addNum);
    // One item for each kind of material.
    static std::vector<RewardItem> AddMaterailSet(int addNum);
    static std::vector<RewardItem> AddMaxLevelMaterial(std::string_view materialId, int addNum);

    const velvaro::Sprite* const Sprite;
    const float SpriteScale;
    const std::string Text;
    const MainGameButton TargetButton;
};

}  // namespace velvaro
