/*
 * Holds one cell's number and keeps its picture, countdown and stored text in step with it. Merge
 * items enter through SetItemByNum and click items through setClickItem, and both end in
 * ShowPicture, which chooses between sprite and box animation. Countdown removes an expired box;
 * the number becomes 0 before the picture has shrunk. A shared hold marks the cell as animating
 * and stops it from being dragged.
 */
#include "screens/merge/MergeItem.h"

#include <fmt/chrono.h>

#include "data/common/GameItemLoader.h"
#include "data/missions/GuideMissionData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/tween/Tweens.h"

namespace velvaro {
namespace {

using namespace MergeBoardSetting;
using std::chrono::seconds;

constexpr float kSlideSeconds = .1f;

std::string DateText(std::optional<LocalTime> date) {
    if (!date) return {};
    return fmt::format("{:%F %T}", fmt::gmtime(std::chrono::floor<seconds>(date->time_since_epoch()).count()));
}

}  // namespace

VELVARO_COMPONENT(MergeItem);

int MergeItem::GetRandomItem() {
    // The kind stands in the tens and the level in the units: kind 2 gives 21.
    return Random::Range(1, MAX_ITEM_KIND + 1) * 10 + 1;
}

void MergeItem::OnCreate() {
    _mainImage = &GetNode().Require<Image>();
    _boxItemSpine = GetNode().GetInChildren<SkeletonGraphic>(true);
    _countdownText = GetNode().GetInChildren<Text>(true);
    _countdownRoot = _countdownText->GetNode().Parent();
    _boxItemSpine->GetNode().SetActive(false);
    _countdownRoot->SetActive(false);
}

void MergeItem::SetItemByNum(int num) {
    // Tens and units are limited separately, so a number beyond either maximum becomes the highest
    // kind or level. 0 stays 0 and empties the cell.
    _itemNum = std::min(num / 10, MAX_ITEM_KIND) * 10 + std::min(num % 10, MAX_ITEM_LEVEL);
    // Undoes the shrinking to 0 in RemoveItemBox; the cell's next item would otherwise be
    // invisible.
    GetNode().SetScale(1);
    ShowMergeItem();
}

void MergeItem::ShowMergeItem() {
    GetNode().SetActive(!IsEmpty());
    if (!IsEmpty()) ShowPicture(GameItemLoader::LoadMergeItemSprite(Kind(), Level()));
}

void MergeItem::ShowPicture(const Sprite* sprite) {
    // No sprite means a box: the animation takes the place of the image.
    _boxItemSpine->GetNode().SetActive(!sprite);
    _countdownRoot->SetActive(ShouldCountdown());
    _mainImage->SetEnabled(sprite);
    if (!sprite) return;
    _mainImage->SetSprite(sprite);
    _mainImage->SetNativeSize();
}

void MergeItem::SetClickItem(int num, int countdownSeconds, float trackTime) {
    setClickItem(num, Clock::LocalNow() + seconds(countdownSeconds), trackTime);
}

// A missing expiry is accepted, since a stored entry may lack one. Coins and tickets ignore the
// expiry, but a box without one is removed at once.
void MergeItem::setClickItem(int num, std::optional<LocalTime> targetDt, float trackTime) {
    _itemNum = num;
    GetNode().SetActive(true);
    if (num == CLICK_ITEM_COIN || num == CLICK_ITEM_TICKET) return ShowPicture(GetClickItemSprite(num));
    if (!IsBox()) {
        Log::Error("unknown click item: num: {}, targetDt: {}", num, DateText(targetDt));
        return SetItemByNum(0);
    }

    ShowPicture(nullptr);
    _boxItemSpine->SetAnimation(GetClickItemAnimation(num), true)->SetTrackTime(trackTime);
    if (!targetDt) return Run(RemoveItemBox(targetDt));
    _expireTime = std::min(*targetDt, LatestBoxExpiry());
    // Shows the time left right away and starts the removal if the box ran out while it was
    // stored.
    Countdown();
}

bool MergeItem::IsCell(std::string_view entry) {
    const int num = ParseInt(Split(entry, '_')[0]).value_or(-1);
    // Accepts 0, click items, and merge items with a level of at least 1: 21 passes, while 5 has
    // no kind and 20 no level. Text that is not a number became -1 and fails all three tests.
    return num == 0 || num >= CLICK_ITEM_COIN || (num >= 10 && num % 10 != 0);
}

void MergeItem::LoadFromString(const std::string& str) {
    const auto parts = Split(str, '_');
    const int num = ParseInt(parts[0]).value_or(-1);
    if (!IsCell(str)) {
        Log::Error("malformed merge cell: {}", str);
        SetItemByNum(0);
    } else if (parts.size() > 1) {
        // "95_600" is a coin box that expires 600 seconds after BaseDate. An unreadable time
        // counts as 0, which is BaseDate itself, so the box is already over. A merge item with a
        // second part, such as "21_5", is refused by setClickItem and leaves the cell empty.
        setClickItem(num, BaseDate + seconds(ParseInt(parts[1]).value_or(0)), 0);
    } else if (num >= CLICK_ITEM_COIN) {
        setClickItem(num, std::nullopt, 0);
    } else {
        SetItemByNum(num);
    }
}

std::string MergeItem::GetSaveString() const {
    if (!IsBox()) return fmt::format("{:02}", _itemNum);
    // The counterpart of LoadFromString; parts of a second are dropped.
    return fmt::format("{:02}_{}", _itemNum, std::chrono::duration_cast<seconds>(_expireTime - BaseDate).count());
}

bool MergeItem::CanMerge(const MergeItem& otherItem) const {
    return !IsEmpty() && !Clickable() && _itemNum == otherItem._itemNum && Level() < MAX_ITEM_LEVEL;
}

std::optional<int> MergeItem::TryMerge(MergeItem& otherItem, bool isTutorial) {
    if (!CanMerge(otherItem)) return std::nullopt;
    otherItem.SetItemByNum(0);
    // Two items of 21 make 22. The number is kept apart because the cell is emptied below when the
    // top level is reached, and the caller still needs to know what was made.
    const int mergedItemNew = ++_itemNum;
    if (Level() == MAX_ITEM_LEVEL) {
        // The exchange empties the cell and hands over its old number, whose tens are the kind, so
        // the cell already holds nothing when the store is told.
        MergeStore::AddMaterial(std::exchange(_itemNum, 0) / 10, 1);
        if (!isTutorial) DidGuideMission(GuideMissionActionType::CombineMaterial);
    }
    return mergedItemNew;
}

void MergeItem::Countdown() {
    if (!ShouldCountdown()) return;
    _expireTime = std::min(_expireTime, LatestBoxExpiry());
    _countdownText->SetText(TimeLeftUntil(_expireTime));
    // Once the removal has set the number to 0, ShouldCountdown is false and later ticks do not
    // start another.
    if (Clock::LocalNow() > _expireTime) Run(RemoveItemBox(_expireTime));
}

Task<> MergeItem::RemoveItemBox(std::optional<LocalTime> expireDate) {
    Log::Info("箱子過期, expireDate: {}", DateText(expireDate));
    const Hold hold = HoldStill();
    // A save during the shrinking already sees an empty cell. IsVacant stays false until
    // SetItemByNum has hidden the node.
    _itemNum = 0;
    co_await tween::Scale(GetNode(), 0.f, .1f).SetEase(Ease::InBack);
    SetItemByNum(0);
}

float MergeItem::GetTrackTime() const {
    return IsBox() ? _boxItemSpine->Current()->TrackTime() : -1;
}

void MergeItem::SetGridPosition(GridPosition position) {
    _gridPosition = position;
    GetNode().SetName(fmt::format("{}-{}", position.RowIndex, position.ColumnIndex));
}

MergeItem::Hold MergeItem::HoldStill() {
    // A second caller gets a share of the existing hold instead of a new one, so the cell can be
    // dragged again only when the last holder has let go. The weak pointer in the cell does not
    // keep the hold alive.
    const Hold hold = CanDrag() ? std::make_shared<char>() : _hold.lock();
    _hold = hold;
    return hold;
}

void MergeItem::Place(Vec2 position) {
    _move.Kill();
    GetNode().SetAnchoredPosition(position);
}

ValueTween MergeItem::Move(Vec2 position, float seconds) {
    _move.Kill();
    const ValueTween move = tween::AnchoredMove(GetNode(), position, seconds);
    _move = move;
    return move;
}

void MergeItem::tweenPosition() {
    GetNode().SetAsLastSibling();
    Move(GetTilePosition(_gridPosition), kSlideSeconds);
}

}  // namespace velvaro
