// One cell of the board and what it holds: nothing (0), a merge item (kind * 10 + level) or a click item. The number
// always changes at once and the picture may follow, so the board can be saved at any moment.
#pragma once

#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/merge/GridPosition.h"
#include "screens/merge/ICountdownable.h"
#include "screens/merge/MergeBoardSetting.h"

namespace velvaro {

enum class TutorialLockType { Freeze, StartItem, EndItem };

class MergeItem : public Component, public ICountdownable {
public:
    // The cell counts as animating for as long as anybody keeps one of these.
    using Hold = std::shared_ptr<const void>;

    static constexpr LocalTime BaseDate{std::chrono::local_days{std::chrono::year{2024} / 1 / 1}};

    // The first level of a random kind.
    static int GetRandomItem();
    // Whether a stored entry names something that a cell can hold.
    static bool IsCell(std::string_view entry);

    int ItemNum() const { return _itemNum; }
    int Kind() const { return _itemNum / 10; }
    int Level() const { return _itemNum % 10; }
    bool IsEmpty() const { return _itemNum == 0; }
    bool IsMovable() const { return !IsEmpty(); }
    // Empty, and nothing is left of its last picture.
    bool IsVacant() const { return IsEmpty() && !GetNode().ActiveSelf(); }
    bool Clickable() const { return _itemNum >= CLICK_ITEM_COIN; }
    bool IsBox() const { return _itemNum == CLICK_ITEM_COIN_BOX || _itemNum == CLICK_ITEM_TICKET_BOX; }
    LocalTime ExpireTime() const { return _expireTime; }

    void SetItemByNum(int num);
    void SetMergeItem(int kind, int level) { SetItemByNum(kind * 10 + level); }
    // A box's animation starts at the given track time.
    void SetClickItem(int num, int countdownSeconds, float trackTime);
    // An entry that cannot be read is logged, and leaves the cell empty.
    void LoadFromString(const std::string& str);
    std::string GetSaveString() const;

    bool CanMerge(const MergeItem& otherItem) const;
    // Uses the other item up and tells the number of what was made. At the top level that is a material, which goes
    // to the store and leaves this cell empty. The old picture stays until ShowMergeItem.
    std::optional<int> TryMerge(MergeItem& otherItem, bool isTutorial);
    void ShowMergeItem();

    bool ShouldCountdown() const override { return IsBox(); }
    void Countdown() override;
    // Of the box's animation; -1 without a box.
    float GetTrackTime() const;

    GridPosition Position() const { return _gridPosition; }
    void SetGridPosition(GridPosition position);
    bool CanDrag() const { return _hold.expired(); }
    [[nodiscard]] Hold HoldStill();
    void SetRaycastTarget(bool takesHits) { _mainImage->SetRaycastTarget(takesHits); }

    // Each of these ends the move before it. Positions are local to the board.
    void Place(Vec2 position);
    ValueTween Move(Vec2 position, float seconds);
    // Slides to its own cell, over the others.
    void tweenPosition();

    TutorialLockType TutorialLock = TutorialLockType::Freeze;

private:
    void OnCreate() override;
    void setClickItem(int num, std::optional<LocalTime> targetDt, float trackTime);
    // Without a picture the cell shows the box.
    void ShowPicture(const Sprite* sprite);
    Task<> RemoveItemBox(std::optional<LocalTime> expireDate);

    Ref<Image> _mainImage;
    Ref<SkeletonGraphic> _boxItemSpine;
    Ref<Text> _countdownText;
    Ref<Node> _countdownRoot;

    int _itemNum = 0;
    LocalTime _expireTime{};
    GridPosition _gridPosition;
    std::weak_ptr<const void> _hold;
    Tween _move;
};

}  // namespace velvaro
