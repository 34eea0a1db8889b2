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

    const Ref<FacilityItem>& Facility() const { return _facility; }
    // A new piece takes up what the one it replaces was showing. The island's spots have a picture of the dish.
    void SetFacility(FacilityItem* facility, velvaro::SpriteRenderer* dishPicture = nullptr);

    Ref<velvaro::Chef> Chef;

private:
    void ShowDish() const;

    Ref<FacilityItem> _facility;
    Ref<velvaro::SpriteRenderer> _dishPicture;
    bool _isCooking = false;
    // The station plays from a dish's start, or a wash's, to the next Idle.
    bool _isPlaying = false;
    std::string _foodId;
    float _progress = 0;
    int _unfinishedCount = 0;
};

}  // namespace velvaro
