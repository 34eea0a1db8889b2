// The pieces at which orders are made and picked up.
#pragma once

#include "cafe/CafeTypes.h"
#include "cafe/facilities/FacilityItem.h"

namespace velvaro {

class PickPlate;
class SpriteRenderer;

// A station that moves while it is worked at.
class FacilitySpineItem : public FacilityItem {
public:
    static void Describe(ComponentSchema& s);

    void Play() override { Show(_playAniName, true); }
    void Idle() override { Show(_idleAniName, false); }
    void OnCookProgress(float progress, int unfinishedCount) override;

private:
    void Show(const std::string& animation, bool progress);

    std::string _playAniName;
    std::string _idleAniName;
    Ref<SkeletonAnimation> _itemSkeletonAnimation;
};

class KitchenIslandItem : public FacilityItem {
public:
    static void Describe(ComponentSchema& s);

    // By cook spot.
    std::vector<Ref<FacilitySpineItem>> CookSpineItems;
    std::vector<Ref<SpriteRenderer>> FoodSpriteRenderers;
};

// A pick-up counter.
class KitchenPickItem : public FacilityItem {
public:
    static void Describe(ComponentSchema& s);

    // The action answers whether the hint is to stay.
    void Init(PickType type, std::function<bool()> hintClickAction, Node& hintButton);
    void SetHintActive(bool active) { _hintUIButton->SetActive(active); }
    void OnHintClick() { SetHintActive(_hintClickAction()); }
    std::vector<IPlate*> Plates() const;

    std::vector<Ref<PickPlate>> PickPlates;
    Ref<Node> SkipButtonPoint;
    Ref<Node> TakeFoodPoint;
    PickType PlateType = PickType::Eat;

private:
    std::function<bool()> _hintClickAction;
    Ref<Node> _hintUIButton;
};

}  // namespace velvaro
