/*
 * Runs the merge board on one table, _items, where an item's index and its own grid position must
 * agree; Put keeps the two in step. OnStart fills the table from the saved cells and the waiting
 * queue, and Save writes both back. A press makes a grip, dragging moves the gripped item, and the
 * release swaps it with the item in the target cell and tries a merge. Data changes don't wait for
 * the animations, which run as coroutines and hold their item meanwhile. In the tutorial, locks
 * and hooks steer the same paths and nothing is saved.
 */
#include "screens/merge/MergeBoard.h"

#include "cafe/sound/AudioManager.h"
#include "data/missions/GuideMissionData.h"
#include "data/storage/SavedPrefsEx.h"
#include "data/storage/StoredValues.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "platform/StoredSettings.h"
#include "screens/main/MainGameUI.h"
#include "screens/merge/MergeGameLayer.h"
#include "screens/merge/MergeTutorial.h"
#include "widgets/dialogs/DialogManager.h"

namespace velvaro {
namespace {

using namespace MergeStore;

constexpr float kItemDragThreshold = 2;
constexpr float kLiftedScale = 1.15f;

// The hook is emptied before it runs, so it may set a new one for the next step without losing it
// on return.
void CallOnce(std::function<void()>& hook) {
    if (hook) std::exchange(hook, {})();
}

}  // namespace

VELVARO_COMPONENT(MergeBoard);
void MergeBoard::Describe(ComponentSchema& s) {
    s.Field("Energy", &MergeBoard::_energy)
        .Field("itemTemplate", &MergeBoard::_itemTemplate)
        .Field("itemUseAnimation", &MergeBoard::_itemUseAnimation)
        .Field("shelf", &MergeBoard::_shelf)
        .Field("BuyBtn", &MergeBoard::BuyBtn)
        .Field("CatSpine", &MergeBoard::_catSpine)
        .Field("ItemGrowSpine", &MergeBoard::_itemGrowSpine)
        .Field("adDialog", &MergeBoard::_adDialog)
        .Field("ResearchBtn", &MergeBoard::ResearchBtn)
        .Field("researchRedPoint", &MergeBoard::_researchRedPoint)
        .Field("energyFullRedPoint", &MergeBoard::_energyFullRedPoint)
        .Handler("BuyBtn_Clicked", &MergeBoard::BuyBtn_Clicked)
        .Handler("SortBtn_Clicked", &MergeBoard::SortBtn_Clicked)
        .Handler("MaterialBtn_Clicked", &MergeBoard::MaterialBtn_Clicked)
        .Handler("ResearchBtn_Clicked", &MergeBoard::ResearchBtn_Clicked)
        .Handler("DeleteSaveBtn_Clicked", &MergeBoard::DeleteSaveBtn_Clicked);
}

void MergeBoard::OnStart() {
    _pixelDragThreshold = EventSystem::Current().DragThreshold();
    IsTutorial = MergeGameLayer::IsFirstTime();
    Log::Info("[倉庫] isTutorial: {}", IsTutorial);
    canBuy = canGoResearch = !IsTutorial;

    _countdowns = {_adDialog.Get()};
    for (const std::string& entry : TakeStartingCells()) {
        MergeItem& item = Clone(*_itemTemplate, GetNode());
        item.SetGridPosition(GridPosition::FromIndex(Count(_items)));
        item.Place(GetTilePosition(item.Position()));
        item.LoadFromString(entry);
        _items.push_back(&item);
        _countdowns.push_back(&item);
    }
    _itemTemplate->GetNode().SetActive(false);
    // Stores the queue without the items just taken, so that a restart doesn't deal them out
    // again.
    Save();

    MergeGameLayer::OnEnergyFullRedDotNotify().Connect(this, &MergeBoard::DoEnergyFullRedDotNotify);
    MergeGameLayer::RedDotNotify();
    if (IsTutorial) GetNode().Require<MergeTutorial>().StartTutorial();
}

// Queued items fill the empty cells from the front, as far as there is room. The stored queue is
// left alone here; Save later cuts off its first _takenFromQueue entries. With 2 empty cells and 5
// items waiting, 2 are placed and 3 stay queued.
std::vector<std::string> MergeBoard::TakeStartingCells() {
    Log::Info("[倉庫] fragments: {}", StoredSettings::GetString(KEY_FRAGMENTS));
    Log::Info("[倉庫] new fragments: {}", StoredSettings::GetString(KEY_NEW));
    auto cells = IsTutorial ? std::vector<std::string>{"00", "00", "12", "13", "14"} : ReadCells();
    // The tutorial needs its two empty cells.
    const int firstFree = IsTutorial ? Count(cells) : 0;
    cells.resize(GridPosition::kCellCount, std::string(EMPTY_ITEM_STRING));

    const auto queue = ReadQueue();
    for (int i = firstFree; i < Count(cells) && _takenFromQueue < Count(queue); ++i) {
        if (cells[i] == EMPTY_ITEM_STRING) cells[i] = queue[_takenFromQueue++];
    }
    return cells;
}

void MergeBoard::Save() {
    if (IsTutorial) return Log::Info("教學中, 不會儲存");
    // The queue is read again rather than kept from the start, so entries added behind the taken
    // ones survive. The count returns to 0 with the cut, or the next Save would drop further
    // items. In the tutorial it is kept until a Save goes through.
    auto queue = ReadQueue();
    queue.erase(queue.begin(), queue.begin() + std::min(std::exchange(_takenFromQueue, 0), Count(queue)));
    std::vector<std::string> cells;
    for (const MergeItem* item : _items) cells.push_back(item->GetSaveString());

    SavedPrefsEx::SetInt(KEY_TUTORIAL, 1);
    SavedPrefsEx::SetString(KEY_NEW, Join(queue, ","));
    SavedPrefsEx::SetString(KEY_FRAGMENTS, Join(cells, ","));
    StoredSettings::Save();
    Log::Info("[倉庫] MergeGame saved");
}

void MergeBoard::OnDestroy() {
    // A board destroyed before OnStart has no items, and saving then would overwrite the stored
    // cells with nothing.
    if (!_items.empty()) Save();
}

void MergeBoard::OnFrame() {
    const int seconds = ToInt(Clock::RealTime());
    // Lets one frame through per new second. However long that frame took, it brings one round of
    // ticks, not one for each second missed.
    if (std::exchange(_currentSeconds, seconds) == seconds) return;
    for (ICountdownable* countdown : _countdowns) countdown->Countdown();
    // A box may run out in the player's hand.
    if (_grip.item && _grip.item->IsEmpty()) LetGo();
}

bool MergeBoard::OnBackBtnClicked() {
    if (_shelf->IsNoteShown()) {
        _shelf->CloseNoteBtn_Clicked();
    } else if (_adDialog->GetNode().ActiveSelf()) {
        _adDialog->CloseBtn_Clicked();
    } else {
        return true;
    }
    return false;
}

Task<> MergeBoard::BuyBtn_Clicked(int kind) {
    if (IsTutorial && !std::exchange(canBuy, false)) co_return;
    const auto vacant = std::ranges::find_if(_items, &MergeItem::IsVacant);
    if (vacant == _items.end()) co_return DialogManager::Alert("倉庫已滿");
    // Comes after the search for room, so a full board costs no energy. In the tutorial Consume is
    // still called, but a failure doesn't stop the purchase.
    if (!_energy->Consume() && !IsTutorial) co_return DialogManager::Alert("體力不足");

    MergeItem* item = *vacant;
    if (IsTutorial) kind = 1;
    kind > 0 ? item->SetMergeItem(kind, 1) : item->SetItemByNum(MergeItem::GetRandomItem());
    // Saved before the flight, so leaving during it doesn't lose the item.
    Save();
    if (!IsTutorial) DidGuideMission(GuideMissionActionType::GenerateElement);
    MergeGameLayer::RedDotNotify();

    _catSpine->SetAnimation("ani_compose_cat_02", false);
    _catSpine->AddAnimation("ani_compose_cat_01", true);
    co_await FlyFromCat(item);
    CallOnce(onBuyComplete);
}

Task<> MergeBoard::FlyFromCat(MergeItem* item) {
    const auto hold = item->HoldStill();
    Node& node = item->GetNode();
    const Vec2 basket = GetNode().ToLocal(_catSpine->GetNode().Position()) - Vec2(0, 60);
    tween::Kill(&node);
    node.SetAsLastSibling();
    node.SetScale(.8f);
    item->SetRaycastTarget(false);
    item->Place(basket);
    AudioManager::PlayOneShot(SoundType::GenerateElement, 1);

    co_await item->Move(basket + Vec2(0, 10), .1f).SetLoops(2, LoopType::Yoyo);
    // Speed based, so 2000 is units per second, not a duration: a cell 500 units away is reached
    // in a quarter of a second.
    co_await WhenAll(item->Move(GetTilePosition(item->Position()), 2000).SetSpeedBased().AsTask(),
                     tween::Scale(node, 1.f, .1f).AsTask());
    AudioManager::PlayOneShot(SoundType::ElementFlyTo, 1);
    co_await tween::Scale(node, .5f, .05f).SetLoops(2, LoopType::Yoyo);
    item->SetRaycastTarget(true);
}

bool MergeBoard::canSort() const {
    return std::ranges::all_of(_items, &MergeItem::CanDrag);
}

void MergeBoard::SortBtn_Clicked() {
    if (IsTutorial) return MergeGameLayer::FollowTutorial();
    if (!canSort()) return;
    LetGo();
    // Empty cells go last, kinds ascend, and within a kind the higher level comes first. As kind
    // and level, (2,1), empty, (1,2), (1,3) becomes (1,3), (1,2), (2,1), empty.
    std::ranges::stable_sort(
        _items, {}, [](const MergeItem* item) { return std::tuple(item->IsEmpty(), item->Kind(), -item->Level()); });
    for (int i = 0; i < Count(_items); ++i) Put(*_items[i], GridPosition::FromIndex(i));
    Save();
}

void MergeBoard::MaterialBtn_Clicked(int fragmentId) {
    IsTutorial ? MergeGameLayer::FollowTutorial() : _shelf->ShowNote(fragmentId);
}

void MergeBoard::ResearchBtn_Clicked() {
    canGoResearch ? MainGameUI::Instance()->OnResearchButtonClicked() : MergeGameLayer::FollowTutorial();
}

void MergeBoard::DeleteSaveBtn_Clicked() {
    StoredSettings::DeleteKey(KEY_FRAGMENTS);
    StoredSettings::Save();
    LetGo();
    // The items must be emptied too, since the next Save writes whatever the board still holds.
    for (MergeItem* item : _items) item->SetItemByNum(0);
}

MergeItem* MergeBoard::ItemUnder(Vec2 screenPoint) const {
    return ItemAt(GetGridPosition(ScreenToLocal(GetNode(), screenPoint)));
}

// Fills one slot and doesn't look after the item that was there, so the caller has to put that one
// elsewhere. A vacant item jumps to its cell, as there is no slide worth showing.
void MergeBoard::Put(MergeItem& item, GridPosition cell) {
    _items[cell.Index()] = &item;
    item.SetGridPosition(cell);
    item.IsVacant() ? item.Place(GetTilePosition(cell)) : item.tweenPosition();
}

void MergeBoard::OnPointerDown(const PointerEvent& event) {
    MergeItem* item = ItemUnder(event.position);
    if (!item || !item->IsMovable() || !item->CanDrag()) return;
    if (IsTutorial && item->TutorialLock != TutorialLockType::StartItem) return;
    LetGo();
    // lastCell starts as the item's own cell, so a drag that ends there is refused by TakesDrop
    // and the item slides back.
    _grip = {.item = item, .pointerId = event.pointerId, .lastCell = item->Position()};
    EventSystem::Current().SetDragThreshold(kItemDragThreshold);
}

void MergeBoard::OnPointerUp(const PointerEvent& event) {
    if (Holds(event) && !_grip.isDragged) LetGo();
}

void MergeBoard::LetGo() {
    const Grip grip = std::exchange(_grip, {});
    if (!grip.item) return;
    EventSystem::Current().SetDragThreshold(_pixelDragThreshold);
    if (!grip.isDragged) return;
    _itemGrowSpine->GetNode().SetActive(false);
    grip.item->GetNode().SetScale(1);
    grip.item->tweenPosition();
}

void MergeBoard::OnBeginDrag(const PointerEvent& event) {
    if (!Holds(event)) return;
    _grip.isDragged = true;
    _grip.item->GetNode().SetAsLastSibling();
    _grip.item->GetNode().SetScale(kLiftedScale);
}

void MergeBoard::OnDrag(const PointerEvent& event) {
    if (!Holds(event)) return;
    MergeItem& item = *_grip.item;
    // Both points are converted to board space before the subtraction, so the item moves as far as
    // the pointer did and isn't centred under it.
    const Vec2 moved = ScreenToLocal(GetNode(), event.position) - ScreenToLocal(GetNode(), event.pressPosition);
    item.Place(GetTilePosition(item.Position()) + moved);

    const GridPosition cell = GetGridPosition(item.GetNode().AnchoredPosition());
    if (std::exchange(_grip.lastCell, cell) == cell) return;
    if (TakesDrop(ItemAt(cell)) && item.CanMerge(*ItemAt(cell))) {
        PlayGrowEffect(cell, "ani_compose_01", true);
    } else {
        _itemGrowSpine->GetNode().SetActive(false);
    }
}

bool MergeBoard::TakesDrop(const MergeItem* target) const {
    if (!target || target == _grip.item) return false;
    if (IsTutorial) return target->TutorialLock == TutorialLockType::EndItem;
    return target->CanDrag() || target->IsVacant();
}

void MergeBoard::OnEndDrag(const PointerEvent& event) {
    if (!Holds(event)) return;
    MergeItem& item = *_grip.item;
    MergeItem* other = ItemAt(_grip.lastCell);
    // Must be asked before LetGo, which empties the grip that TakesDrop compares with.
    const bool accepted = TakesDrop(other);
    LetGo();
    if (!accepted) return;

    // Copied because the first Put changes other's position. An item dragged from cell 3 onto cell
    // 7 ends at 7 and the other at 3, whether or not they merge.
    const GridPosition target = other->Position();
    Put(*other, item.Position());
    Put(item, target);
    if (const auto made = item.TryMerge(*other, IsTutorial)) Run(ShowMerge(&item, *made));
    Save();
}

void MergeBoard::PlayGrowEffect(GridPosition cell, std::string_view animation, bool loop) {
    _itemGrowSpine->SetAnimation(animation, loop);
    _itemGrowSpine->GetNode().SetActive(true);
    _itemGrowSpine->GetNode().SetPosition(GetNode().ToWorld() * GetTilePosition(cell));
}

Task<> MergeBoard::ShowMerge(MergeItem* item, int mergedItemNew) {
    auto hold = item->HoldStill();
    const int kind = mergedItemNew / 10;
    // A merge that leaves the item empty has made a material, which goes to the shelf as a clone
    // while the cell itself stays free.
    const bool madeMaterial = item->IsEmpty();
    if (madeMaterial) _shelf->Expect(kind);
    DoResearchRedDotNotify();
    AudioManager::PlayOneShot(SoundType::Merge, 1);
    PlayGrowEffect(item->Position(), "ani_compose_02", false);

    co_await tween::Scale(item->GetNode(), 0.f, .1f);
    item->ShowMergeItem();
    if (madeMaterial) {
        if (!IsTutorial) TryGenerateItem(item->Position());
        MergeItem& material = Clone(*item, GetNode());
        material.GetNode().SetName("Material");
        material.SetItemByNum(mergedItemNew);
        material.SetRaycastTarget(false);
        _shelf->Run(_shelf->FlyIn(&material.GetNode(), kind));
    }
    co_await tween::Scale(item->GetNode(), 1.f, .1f).SetEase(Ease::OutBack);
    // Released before the hook is called, so that whatever the hook starts finds the item free of
    // this animation's hold.
    hold.reset();
    CallOnce(onMergeComplete);
}

}  // namespace velvaro
