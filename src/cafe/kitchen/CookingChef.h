// A place at which one dish is made at a time. Its employee and its station only show the work: it cooks without them.
#pragma once

#include "cafe/kitchen/KitchenInterfaces.h"
#include "engine/core/Object.h"

namespace velvaro {

class Chef;
class FacilityItem;
class SpriteRenderer;

class CookingChef : public IChef {
public:
    bool IsCooking() const override { return _isCooking; }
    void Cook(FoodType type, const std::string& foodId) override;
    void OnCookProgress(float progress, int unfinishedCount) override;
    void Idle(bool isFinished) override;
    void Wash();

    Ref<velvaro::Chef> Chef;
    Ref<FacilityItem> Facility;
    // Shows the dish; the island's spots have one.
    Ref<velvaro::SpriteRenderer> SpriteRenderer;

private:
    bool _isCooking = false;
};

}  // namespace velvaro
