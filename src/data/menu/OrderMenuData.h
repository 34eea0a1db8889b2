// The cafe's recipes, the research that obtains them and the marks on those not yet looked at.
#pragma once

#include <deque>
#include <map>

#include "data/menu/OrderMenuDetailData.h"
#include "engine/core/Signal.h"

namespace velvaro {

enum class OrderMenuGroup { Food, Drink };

class OrderMenuData {
public:
    using Recipes = std::vector<OrderMenuDetailData*>;

    static constexpr std::string_view NEW_RESEARCH_NAME = "OM_NEW";

    OrderMenuData();

    // Every list is in table order.
    const Recipes& List() const { return _list; }
    const Recipes& GetListBy(OrderMenuGroup group) const { return _typeList.at(group); }
    // Those that have been obtained.
    Recipes GetCraftableList(OrderMenuGroup group) const;
    OrderMenuDetailData* Find(std::string_view id) const;
    bool UnlockedFood() const { return AnyObtained(OrderMenuGroup::Food); }
    bool UnlockedDrink() const { return AnyObtained(OrderMenuGroup::Drink); }
    int SumEvaluate(bool craftableOnly) const;
    // Null at the highest level.
    const OrderMenuLevelInfoDetail* GetUpgradeData(const std::string& levelType, int currLevel) const;

    // With autoAddMoney, a recipe that is already known pays its conversion coins.
    void NewRecipe(OrderMenuDetailData& data, bool autoAddMoney);
    OrderMenuDetailData* NewRecipeById(std::string_view recipeId, bool autoAddMoney);
    // Obtains a random locked recipe, or any when none is locked. It uses up no materials.
    OrderMenuDetailData& Research(bool autoAddMoney);

    bool IsNewResearchTip(std::string_view recipeId) const;
    bool IsNewResearchTip(OrderMenuGroup group) const;
    void ReadNewRecipe(std::string_view recipeId);
    void RedDotNotify() const;

    // Also raised for a recipe that was already known.
    Signal<OrderMenuDetailData&> OnNewOrderMenuDetailData;

private:
    bool AnyObtained(OrderMenuGroup group) const {
        return !std::ranges::all_of(GetListBy(group), &OrderMenuDetailData::Locked);
    }
    void SaveMarks() const;

    std::map<std::string, std::vector<OrderMenuLevelInfoDetail>> _orderMenuLevelDataObjects;
    std::deque<OrderMenuDetailData> _recipes;
    Recipes _list;
    std::map<OrderMenuGroup, Recipes> _typeList{{OrderMenuGroup::Food, {}}, {OrderMenuGroup::Drink, {}}};
    std::vector<std::string> _newResearchRecipe;
};

}  // namespace velvaro
