// Shows the player what a reward has just given. The screens supply it; without one, rewards are given unseen.
#pragma once

#include <memory>
#include <string>

#include "data/clothes/ClothesData.h"
#include "engine/async/Task.h"
#include "engine/core/Run.h"

namespace velvaro {

class OrderMenuDetailData;

class RewardPresenter {
public:
    // For the rest of the run. It does not build the data root, so it may be called before the login.
    static void Install(std::unique_ptr<RewardPresenter> presenter) { Slot() = std::move(presenter); }
    static RewardPresenter* Installed() { return Slot().get(); }

    virtual ~RewardPresenter() = default;

    // Each completes when the player has dismissed it.
    virtual Task<> ShowRecipe(OrderMenuDetailData* recipe) = 0;
    virtual Task<> ShowClothes(std::string clothesID, CollectedFragments fragments) = 0;
    virtual Task<> ShowMaterial(int kind, int count) = 0;
    virtual Task<> ShowMaterialSet(int countOfEach) = 0;
    virtual Task<> ShowCoins(int coins) = 0;
    virtual Task<> ShowTickets(int tickets) = 0;

private:
    static std::unique_ptr<RewardPresenter>& Slot() { return ForTheRun<std::unique_ptr<RewardPresenter>>(); }
};

}  // namespace velvaro
