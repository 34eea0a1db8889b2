/*
 * Keeps the recipe table in memory, obtains recipes and tracks which obtained ones still carry a
 * mark. The constructor builds the recipes from two tables, then restores the marks from the
 * settings. Both ways of obtaining, by id and at random, end in NewRecipe, which unlocks, signals
 * and then either marks the recipe or may pay coins. A mark lives twice, as an id in
 * _newResearchRecipe and as a flag on the recipe, and the two must change together.
 */
#include "data/menu/OrderMenuData.h"

#include "data/DataModal.h"
#include "data/common/RedDotEventSender.h"
#include "data/storage/SavedPrefsEx.h"
#include "data/storage/StoredValues.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace velvaro {

OrderMenuData::OrderMenuData() {
    for (OrderMenuLevelDetailList& steps : ResourcesLoadSO<MenuLevelSO>().infoList)
        _orderMenuLevelDataObjects[steps.LevelType] = std::move(steps.Details);

    for (const OrderMenuDetail& row : ResourcesLoadSO<OrderMenuSO>().infos) {
        // A deque's emplace_back leaves earlier elements where they are, so the pointers in _list
        // and _typeList stay valid while the table loads; a vector could move them. The [] gives
        // an empty step list to a levelUpgrade without steps.
        _list.push_back(&_recipes.emplace_back(row, _orderMenuLevelDataObjects[row.levelUpgrade]));
        const bool isDrink = OrderMenuDetailData::IsDrinkType(row.type);
        _typeList[isDrink ? OrderMenuGroup::Drink : OrderMenuGroup::Food].push_back(_list.back());
    }

    // A recipe is marked once, when it is first obtained, and the marks name recipes of the table.
    const bool sound = Stored::Checked(NEW_RESEARCH_NAME, [this] {
        _newResearchRecipe.clear();
        bool known = true;
        for (const std::string& id : Stored::ReadTextArray(NEW_RESEARCH_NAME)) {
            // Tested before the push below, which would make every id look like a duplicate. With
            // A in the table and X not, a stored A, A, X leaves only A and returns false.
            known = known && Find(id) && std::ranges::count(_newResearchRecipe, id) == 0;
            if (Find(id) && std::ranges::count(_newResearchRecipe, id) == 0) _newResearchRecipe.push_back(id);
        }
        return known;
    });
    if (!sound) SavedPrefsEx::SetString(NEW_RESEARCH_NAME, Stored::ToJson(_newResearchRecipe));
    for (const std::string& id : _newResearchRecipe) Find(id)->NewResearch();
}

OrderMenuData::Recipes OrderMenuData::GetCraftableList(OrderMenuGroup group) const {
    Recipes recipes = GetListBy(group);
    std::erase_if(recipes, std::mem_fn(&OrderMenuDetailData::Locked));
    return recipes;
}

OrderMenuDetailData* OrderMenuData::Find(std::string_view id) const {
    const auto* found = FindRow(_list, &OrderMenuDetailData::Id, id);
    return found ? *found : nullptr;
}

int OrderMenuData::SumEvaluate(bool craftableOnly) const {
    int sum = 0;
    for (const OrderMenuDetailData& recipe : _recipes) {
        if (!recipe.Locked() || !craftableOnly) sum += recipe.Evaluate();
    }
    return sum;
}

const OrderMenuLevelInfoDetail* OrderMenuData::GetUpgradeData(const std::string& levelType, int currLevel) const {
    // A recipe at level 2 gets the row whose Level is 3. A levelType that neither table names
    // makes at() throw.
    return FindRow(_orderMenuLevelDataObjects.at(levelType), &OrderMenuLevelInfoDetail::Level, currLevel + 1);
}

void OrderMenuData::NewRecipe(OrderMenuDetailData& data, bool autoAddMoney) {
    data.Unlock();
    OnNewOrderMenuDetailData.Raise(data);
    // IsNew is read after Unlock, which clears it for a recipe that was already obtained; read
    // earlier, a first duplicate would still count as new.
    if (data.IsNew()) {
        data.NewResearch();
        _newResearchRecipe.push_back(data.Id());
        SaveMarks();
    } else if (autoAddMoney) {
        DataModal::Instance().ProfileData().AddMoney(data.ConversionReward(), "重複研發轉換成金幣");
    }
}

OrderMenuDetailData* OrderMenuData::NewRecipeById(std::string_view recipeId, bool autoAddMoney) {
    OrderMenuDetailData* recipe = Find(recipeId);
    if (recipe) {
        NewRecipe(*recipe, autoAddMoney);
    } else {
        Log::Error("無此食譜編號:{}", recipeId);
    }
    return recipe;
}

OrderMenuDetailData& OrderMenuData::Research(bool autoAddMoney) {
    Recipes locked;
    std::ranges::copy_if(_list, std::back_inserter(locked), &OrderMenuDetailData::Locked);
    OrderMenuDetailData& recipe = *Random::Pick(locked.empty() ? _list : locked);
    NewRecipe(recipe, autoAddMoney);
    DidGuideMission(GuideMissionActionType::Research);
    return recipe;
}

bool OrderMenuData::IsNewResearchTip(std::string_view recipeId) const {
    const OrderMenuDetailData* recipe = Find(recipeId);
    return recipe && recipe->IsNewResearch();
}

bool OrderMenuData::IsNewResearchTip(OrderMenuGroup group) const {
    return std::ranges::any_of(GetListBy(group), &OrderMenuDetailData::IsNewResearch);
}

void OrderMenuData::ReadNewRecipe(std::string_view recipeId) {
    if (std::erase(_newResearchRecipe, recipeId) == 0) return;
    if (OrderMenuDetailData* recipe = Find(recipeId)) recipe->ReadNew();
    SaveMarks();
}

// The ids are saved but the red dot is judged by the recipes' flags, so callers update both before
// this.
void OrderMenuData::SaveMarks() const {
    SavedPrefsEx::SetString(NEW_RESEARCH_NAME, Stored::ToJson(_newResearchRecipe));
    RedDotNotify();
}

void OrderMenuData::RedDotNotify() const {
    RedDotEventSender::Trigger(RedDotType::OrderMenu, std::ranges::any_of(_list, &OrderMenuDetailData::IsNewResearch));
}

}  // namespace velvaro
