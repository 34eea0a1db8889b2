/*
 * Routes each kind of reward to its dialog: recipes to RewardFood, clothing fragments to
 * RewardAccessoryGacha, and materials, coins and tickets to RewardGeneric. Each method returns the
 * task of that dialog's Show, so a caller that awaits one reward before asking for the next shows
 * them one after another.
 */
#include "screens/rewards/DialogRewardPresenter.h"

#include "screens/rewards/RewardAccessoryGacha.h"
#include "screens/rewards/RewardFood.h"
#include "screens/rewards/RewardGeneric.h"

namespace velvaro {

Task<> DialogRewardPresenter::ShowRecipe(OrderMenuDetailData* recipe) {
    // The recipe is dereferenced right here, so it must not be null.
    return RewardFood::Show(*recipe);
}

Task<> DialogRewardPresenter::ShowClothes(std::string clothesID, CollectedFragments fragments) {
    return RewardAccessoryGacha::Show(clothesID, fragments.before, fragments.added, fragments.after, fragments.needed);
}

Task<> DialogRewardPresenter::ShowMaterial(int kind, int count) {
    return RewardGeneric::Show(RewardItem::AddMaxLevelMaterial(std::to_string(kind), count), RewardTitle::GET);
}

Task<> DialogRewardPresenter::ShowMaterialSet(int countOfEach) {
    return RewardGeneric::Show(RewardItem::AddMaterailSet(countOfEach), RewardTitle::GET);
}

Task<> DialogRewardPresenter::ShowCoins(int coins) {
    return RewardGeneric::Show(RewardItem::AddMoney(coins), RewardTitle::GET);
}

Task<> DialogRewardPresenter::ShowTickets(int tickets) {
    return RewardGeneric::Show(RewardItem::AddGachaTicket(tickets), RewardTitle::GET);
}

}  // namespace velvaro
