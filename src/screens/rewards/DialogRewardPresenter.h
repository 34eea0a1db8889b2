// Shows the rows of a mission's, a review's or a chest's reward, each in its reward dialog.
#pragma once

#include "data/missions/RewardPresenter.h"

namespace velvaro {

class DialogRewardPresenter final : public RewardPresenter {
public:
    Task<> ShowRecipe(OrderMenuDetailData* recipe) override;
    Task<> ShowClothes(std::string clothesID, CollectedFragments fragments) override;
    Task<> ShowMaterial(int kind, int count) override;
    Task<> ShowMaterialSet(int countOfEach) override;
    Task<> ShowCoins(int coins) override;
    Task<> ShowTickets(int tickets) override;
};

}  // namespace velvaro
