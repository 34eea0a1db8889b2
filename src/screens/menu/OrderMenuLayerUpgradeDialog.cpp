/*
 * Fills the upgrade panel from a recipe and its next level step, and buys that step. Both parts
 * look the step up through NextStep, where null stands for a recipe at its highest level. After a
 * purchase TryUpgrade fills the panel again, so the figures and stars follow the new level.
 */
#include "screens/menu/OrderMenuLayerUpgradeDialog.h"

#include "data/DataModal.h"
#include "engine/core/Log.h"
#include "screens/common/StarLevel.h"
#include "screens/menu/RecipeCard.h"
#include "widgets/dialogs/DialogManager.h"

namespace velvaro {
namespace {

using Step = OrderMenuLevelInfoDetail;

const Step* NextStep(const OrderMenuDetailData& recipe) {
    return DataModal::Instance().OrderMenuData().GetUpgradeData(recipe.LevelUpgrade(), recipe.Level());
}

bool HasStarsFor(const Step& step) {
    return DataModal::Instance().StarRatingData().CheckStarRatingAchieved(step.PreconditionStarRating);
}

}  // namespace

VELVARO_COMPONENT(OrderMenuLayerUpgradeDialog);
void OrderMenuLayerUpgradeDialog::Describe(ComponentSchema& s) {
    using Self = OrderMenuLayerUpgradeDialog;
    s.Field("foodName", &Self::_foodName)
        .Field("description", &Self::_description)
        .Field("evaluate", &Self::_evaluate)
        .Field("profit", &Self::_profit)
        .Field("cost", &Self::_cost)
        .Field("price", &Self::_price)
        .Field("precondition", &Self::_precondition)
        .Field("upgradePrice", &Self::_upgradePrice)
        .Field("food", &Self::_food)
        .Field("stars", &Self::_stars)
        .Field("preconditionGo", &Self::_preconditionGo)
        .Field("fullyUpgradedGo", &Self::_fullyUpgradedGo)
        .Field("upgradeBtn", &Self::_upgradeBtn);
}

void OrderMenuLayerUpgradeDialog::ShowOrderMenuUpgrade(const OrderMenuDetailData& data, int addNum) {
    GetNode().SetActive(true);
    _foodName->SetText(data.Name());
    _description->SetText(data.Description());
    ShowDish(*_food, data, 4);
    _stars->SetMax(data.LevelMax());
    // Starts from the level before the upgrade and lets the animation add the rest: at level 3
    // with addNum 1, two stars are set and the third lights up.
    _stars->SetVal(data.Level() - addNum);
    if (addNum > 0) _stars->AddStarAnimation(addNum);

    const Step* next = NextStep(data);
    // The gain is a pointer to a member of the step, so one lambda serves all four figures. A
    // profit of 120 with a gain of 15 reads 120►135; without a next step only 120 is shown.
    const auto figure = [next](std::string_view name, int now, int Step::* gain) {
        return next ? fmt::format("{} {}►<color=#0A00FF>{}</color>", name, now, now + next->*gain)
                    : fmt::format("{} {}", name, now);
    };
    _evaluate->SetText(figure("評分", data.Evaluate(), &Step::Evaluate));
    _profit->SetText(figure("利潤", data.Profit(), &Step::Profit));
    _cost->SetText(figure("成本", data.Cost(), &Step::Cost));
    _price->SetText(figure("售價", data.Price(), &Step::Price));

    // Exactly one of the three nodes is active: fully upgraded, upgrade button, or the star
    // condition.
    _fullyUpgradedGo->SetActive(!next);
    _upgradeBtn->SetActive(next && HasStarsFor(*next));
    _preconditionGo->SetActive(next && !HasStarsFor(*next));
    if (!next) return;
    _upgradePrice->SetText(fmt::format("{}升級", next->LevelUpCost));
    _precondition->SetText(fmt::format("解鎖條件：\n需達到{}星級", next->PreconditionStarRating));
}

bool OrderMenuLayerUpgradeDialog::TryUpgrade(OrderMenuDetailData& recipe) {
    ProfileData& profile = DataModal::Instance().ProfileData();
    const Step* next = NextStep(recipe);
    if (!next) {
        DialogManager::Alert("已經到達最高級！");
    } else if (profile.Money() < next->LevelUpCost) {
        DialogManager::Alert("喵幣不足！");
    } else if (!HasStarsFor(*next)) {
        // The button is hidden while stars are missing, so this case is logged and not shown to
        // the player. Money is tested first, so a player short of both sees the coin message.
        Log::Warning("星級不足！(按鈕不應該被觸發，請檢查一下)");
    } else {
        // Charged before LevelUp, so the record carries the level being upgraded from.
        profile.AddMoney(-next->LevelUpCost, fmt::format("升級菜品_{}/{}", recipe.Name(), recipe.Level()));
        recipe.LevelUp(*next);
        DidGuideMission(GuideMissionActionType::UpgradeRecipe);
        ShowOrderMenuUpgrade(recipe, 1);
        return true;
    }
    return false;
}

}  // namespace velvaro
