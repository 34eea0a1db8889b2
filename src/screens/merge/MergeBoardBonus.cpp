// The board's bonus items: how they arrive after a material is made, and what a tap on one does.
#include "data/DataModal.h"
#include "engine/core/Log.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "screens/merge/MergeBoard.h"
#include "screens/rewards/RewardGeneric.h"

namespace velvaro {
namespace {

using namespace MergeBoardSetting;

int ADRewardMoney() {
    return DataModal::Instance().StarRatingData().Detail().ADRewardMoney;
}

}  // namespace

bool MergeBoard::TryGenerateItem(GridPosition gridPosition) {
    const auto itemNum = TryGetClickableItem();
    if (itemNum) Run(PlaceBonus(*itemNum, gridPosition));
    return itemNum.has_value();
}

Task<> MergeBoard::PlaceBonus(int itemNum, GridPosition origin) {
    const auto cells = GetSpiralOutwardItems(origin, false);
    // Takes the nearest cell that is empty and can be dragged, which passes over cells still held
    // by an animation. When there is none, the bonus is dropped without a message.
    const auto free = std::ranges::find_if(
        cells, [this](GridPosition cell) { return ItemAt(cell)->IsEmpty() && ItemAt(cell)->CanDrag(); });
    if (free == cells.end()) co_return;
    Log::Info("產生道具: {}, pos: {}", itemNum, free->ToString());

    MergeItem& item = *ItemAt(*free);
    const auto hold = item.HoldStill();
    item.GetNode().SetAsLastSibling();
    item.GetNode().SetScale(.1f);
    item.Place(GetTilePosition(origin));
    item.SetClickItem(itemNum, CLICK_ITEM_BOX_COUNTDOWN_SECONDS, GetTrackTime());
    Save();
    co_await WhenAll(item.Move(GetTilePosition(*free), .5f).AsTask(),
                     tween::Scale(item.GetNode(), 1.f, .5f).SetEase(Ease::OutBounce).AsTask());
}

// The first positive time found on the board, which PlaceBonus hands to a new item so that it
// starts in step with that one; 0 when there is none.
float MergeBoard::GetTrackTime() const {
    for (const MergeItem* item : _items) {
        if (item->GetTrackTime() > 0) return item->GetTrackTime();
    }
    return 0;
}

void MergeBoard::OnPointerClick(const PointerEvent& event) {
    MergeItem* item = ItemUnder(event.position);
    // Counts as a tap just when press and release are over the same item and it wasn't dragged in
    // between.
    if (_grip.isDragged || !item || !item->Clickable() || item != ItemUnder(event.pressPosition)) return;
    LetGo();
    item->IsBox() ? OfferBox(*item) : Collect(*item);
}

void MergeBoard::Collect(MergeItem& item) {
    const bool coin = item.ItemNum() == CLICK_ITEM_COIN;
    const int amount = coin ? GetItemCoinAmount(ADRewardMoney()) : GetItemTicketAmount();
    if (coin) {
        DataModal::Instance().ProfileData().AddMoney(amount, "合併遊戲獲得金幣");
    } else {
        DataModal::Instance().GachaData().AddGachaTickets(amount);
    }
    // The callback owns the hold, so the item stays held until the animation calls back, although
    // its cell is emptied right below. Number and position are read here, before that happens.
    Clone(*_itemUseAnimation, *_itemUseAnimation->GetNode().Parent())
        .PlayAnimationAsync(item.GetNode().Position(), item.ItemNum(), amount,
                            [hold = item.HoldStill()]() mutable { hold.reset(); });
    item.SetItemByNum(0);
    Save();
}

// The range is worked out when the offer is made and captured by value, so the prize keeps to what
// the dialog was given even if the star level changes meanwhile. The box is captured by reference,
// so the item object must outlive the dialog's callback.
void MergeBoard::OfferBox(MergeItem& box) {
    const bool coins = box.ItemNum() == CLICK_ITEM_COIN_BOX;
    const PrizeRange range = coins ? GetBoxCoinAmount(ADRewardMoney()) : GetBoxTicketAmount();
    _adDialog->Show(box.ItemNum(), range.min, range.max, box.ExpireTime(), [this, &box, coins, range](bool opened) {
        if (!opened) return;
        // It may have run out during the video; the prize is due all the same.
        if (box.IsBox()) box.SetItemByNum(0);
        // The box leaves the save before its prize is drawn and paid.
        Save();
        const int prize = GetRandomPrize(range.min, range.max);
        if (coins) {
            DataModal::Instance().ProfileData().AddMoney(prize, "合併遊戲隨機獎勵");
        } else {
            DataModal::Instance().GachaData().AddGachaTickets(prize);
        }
        Run(RewardGeneric::Show(coins ? RewardItem::AddMoney(prize) : RewardItem::AddGachaTicket(prize),
                                RewardTitle::GET));
    });
}

}  // namespace velvaro
