// The rules of the board's bonus items: how often they come, what they pay and how they look.
#pragma once

#include <optional>
#include <string_view>

#include "data/merge/MergeStore.h"
#include "engine/core/Clock.h"

namespace velvaro {

struct Sprite;

// The numbers of the items that are tapped instead of merged.
constexpr int CLICK_ITEM_COIN = 90;
constexpr int CLICK_ITEM_TICKET = 91;
constexpr int CLICK_ITEM_COIN_BOX = 95;
constexpr int CLICK_ITEM_TICKET_BOX = 96;

namespace MergeBoardSetting {

using MergeStore::MAX_ITEM_KIND;
using MergeStore::MAX_ITEM_LEVEL;
constexpr int CLICK_ITEM_BOX_COUNTDOWN_SECONDS = 300;

struct PrizeRange {
    int min = 0;
    int max = 0;
};

// Empty nine times out of ten.
std::optional<int> TryGetClickableItem();
int GetItemCoinAmount(int starLevelADRewardMoney);
constexpr int GetItemTicketAmount() {
    return 1;
}
PrizeRange GetBoxCoinAmount(int starLevelADRewardMoney);
constexpr PrizeRange GetBoxTicketAmount() {
    return {5, 15};
}
// One of ten even steps.
int GetRandomPrize(int minInclude, int maxInclude);
// The expiry of a box given now. One that expires later was timed by a clock that has since been set back, and lives
// from now instead, no longer than a box is given.
LocalTime LatestBoxExpiry();

// Of a coin or a ticket, and of a box. Any other number is an error and gives nothing.
const Sprite* GetClickItemSprite(int itemNum);
std::string_view GetClickItemAnimation(int itemNum);
void LogUnknownClickItem(int itemNum);

}  // namespace MergeBoardSetting
}  // namespace velvaro
