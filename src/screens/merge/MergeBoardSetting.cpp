/*
 * Sets the odds and prize amounts of the bonus items, and the picture or animation they are shown
 * with. Coin prizes scale with the ad reward that the caller passes in.
 */
#include "screens/merge/MergeBoardSetting.h"

#include "data/common/GameItemLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace velvaro::MergeBoardSetting {

std::optional<int> TryGetClickableItem() {
    // One roll against cumulative limits: coins and tickets get 3.5% each, the two boxes 1.5%
    // each, and the other 90% bring nothing.
    const int perMille = Random::Range(0, 1000);
    if (perMille < 35) return CLICK_ITEM_COIN;
    if (perMille < 70) return CLICK_ITEM_TICKET;
    if (perMille < 85) return CLICK_ITEM_COIN_BOX;
    if (perMille < 100) return CLICK_ITEM_TICKET_BOX;
    return std::nullopt;
}

int GetItemCoinAmount(int starLevelADRewardMoney) {
    return RoundToInt(static_cast<float>(starLevelADRewardMoney) / 10);
}

PrizeRange GetBoxCoinAmount(int starLevelADRewardMoney) {
    return {RoundToInt(static_cast<float>(starLevelADRewardMoney) * .5f), starLevelADRewardMoney * 2};
}

// Draws one of ten evenly spaced steps, both ends included. From 50 to 200 the stride is about
// 16.67, so step 1 gives 67 and step 9 gives 200.
int GetRandomPrize(int minInclude, int maxInclude) {
    constexpr int kLastStep = 9;
    const float stride = static_cast<float>(maxInclude - minInclude) / kLastStep;
    const float above = stride * static_cast<float>(Random::Range(0, kLastStep + 1));
    // Rounding can carry the last step a hair over the top.
    return std::min(CeilToInt(above + static_cast<float>(minInclude)), maxInclude);
}

// Covers just the loose coin and ticket; a box number is logged and gives null, since boxes go
// through GetClickItemAnimation.
const Sprite* GetClickItemSprite(int itemNum) {
    if (itemNum == CLICK_ITEM_TICKET) return GameItemLoader::LoadGameUISprite("SYN_ticket");
    if (itemNum == CLICK_ITEM_COIN) return GameItemLoader::LoadGameUISprite("SYN_coin");
    LogUnknownClickItem(itemNum);
    return nullptr;
}

std::string_view GetClickItemAnimation(int itemNum) {
    if (itemNum == CLICK_ITEM_TICKET_BOX) return "ani_ticket";
    if (itemNum == CLICK_ITEM_COIN_BOX) return "ani_chest";
    LogUnknownClickItem(itemNum);
    return {};
}

LocalTime LatestBoxExpiry() {
    return Clock::LocalNow() + std::chrono::seconds(CLICK_ITEM_BOX_COUNTDOWN_SECONDS);
}

void LogUnknownClickItem(int itemNum) {
    Log::Error("unknown click item: num: {}", itemNum);
}

}  // namespace velvaro::MergeBoardSetting
