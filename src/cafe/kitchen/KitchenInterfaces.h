// What the kitchen's pipelines need of the scene: cook places, their stations and the plates of a pick-up counter.
#pragma once

#include <string>

#include "cafe/CafeTypes.h"

namespace velvaro {

enum class FoodType;

class IFacility {
public:
    virtual ~IFacility() = default;
    virtual void Play() = 0;
    virtual void Idle() = 0;
    virtual void OnCookProgress(float progress, int unfinishedCount) = 0;
};

class IChef {
public:
    virtual ~IChef() = default;
    virtual bool IsCooking() const = 0;
    virtual void Cook(FoodType type, const std::string& foodId) = 0;
    virtual void OnCookProgress(float progress, int unfinishedCount) = 0;
    // Finished: that was the order's last dish.
    virtual void Idle(bool isFinished) = 0;
};

// A plate is free exactly when it is hidden.
class IPlate {
public:
    virtual ~IPlate() = default;
    virtual bool IsHide() const = 0;
    virtual void Setup(int tableID, int serial, Dishes foods) = 0;
    virtual void Hide() = 0;
    virtual void ShowFoods() = 0;
    // Shows the plate with nothing on it.
    virtual void SetEmpty() = 0;
    virtual void OrderStartCooking() = 0;
};

}  // namespace velvaro
