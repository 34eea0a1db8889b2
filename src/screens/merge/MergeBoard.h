// The merge board: its cells and their saving, generating, dragging, merging and sorting. The bonus items are in
// MergeBoardBonus.cpp. A cell's node stays with its item; moves and sorts only rearrange the table.
#pragma once

#include "engine/ui/Pointer.h"
#include "screens/merge/MergeGameAdDialog.h"
#include "screens/merge/MergeGameEnergy.h"
#include "screens/merge/MergeItem.h"
#include "screens/merge/MergeItemUseAnimation.h"
#include "screens/merge/MergeMaterialShelf.h"

namespace velvaro {

class MergeBoard : public Component, public PressHandler, public DragHandler {
public:
    static void Describe(ComponentSchema& s);

    // Row by row; empty until the board has started.
    const std::vector<MergeItem*>& Items() const { return _items; }
    // Does nothing in the tutorial.
    void Save();
    // False when it had a panel of its own to close.
    bool OnBackBtnClicked();
    void DoResearchRedDotNotify() { _researchRedPoint->SetActive(MergeStore::IsEnoughResearchMaterials()); }

    // What the tutorial steers by. Each hook is called once.
    bool IsTutorial = false;
    bool canBuy = true;
    bool canGoResearch = true;
    std::function<void()> onMergeComplete;
    std::function<void()> onBuyComplete;
    Ref<Button> BuyBtn;
    Ref<Button> ResearchBtn;

private:
    // A press on an item that may be dragged.
    struct Grip {
        MergeItem* item = nullptr;
        int pointerId = -1;
        bool isDragged = false;
        GridPosition lastCell{};
    };

    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override { LetGo(); }
    void OnDestroy() override;
    std::vector<std::string> TakeStartingCells();
    void DoEnergyFullRedDotNotify(bool v) { _energyFullRedPoint->SetActive(v); }

    Task<> BuyBtn_Clicked(int kind);
    void SortBtn_Clicked();
    void MaterialBtn_Clicked(int fragmentId);
    void ResearchBtn_Clicked();
    void DeleteSaveBtn_Clicked();
    Task<> FlyFromCat(MergeItem* item);
    // While no cell is animating.
    bool canSort() const;

    // Null off the board.
    MergeItem* ItemAt(GridPosition cell) const { return cell.IsOnBoard() ? _items[cell.Index()] : nullptr; }
    MergeItem* ItemUnder(Vec2 screenPoint) const;
    void Put(MergeItem& item, GridPosition cell);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool Holds(const PointerEvent& event) const { return _grip.item && _grip.pointerId == event.pointerId; }
    // The item slides back to its cell.
    void LetGo();
    bool TakesDrop(const MergeItem* target) const;
    void PlayGrowEffect(GridPosition cell, std::string_view animation, bool loop);
    Task<> ShowMerge(MergeItem* item, int mergedItemNew);

    bool TryGenerateItem(GridPosition gridPosition);
    Task<> PlaceBonus(int itemNum, GridPosition origin);
    float GetTrackTime() const;
    void OnPointerClick(const PointerEvent& event) override;
    void Collect(MergeItem& item);
    void OfferBox(MergeItem& box);

    Ref<MergeGameEnergy> _energy;
    Ref<MergeItem> _itemTemplate;
    Ref<MergeItemUseAnimation> _itemUseAnimation;
    Ref<MergeMaterialShelf> _shelf;
    Ref<SkeletonGraphic> _catSpine;
    Ref<SkeletonGraphic> _itemGrowSpine;
    Ref<MergeGameAdDialog> _adDialog;
    Ref<Node> _researchRedPoint;
    Ref<Node> _energyFullRedPoint;

    std::vector<MergeItem*> _items;
    std::vector<ICountdownable*> _countdowns;
    // How many items at the front of the stored queue are on the board already.
    int _takenFromQueue = 0;
    int _currentSeconds = 0;
    Grip _grip;
    float _pixelDragThreshold = 0;
};

}  // namespace velvaro
