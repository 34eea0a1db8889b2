// Recipes and their level steps.
#pragma once

#include "data/tables/CommonSO.h"

namespace velvaro {

enum class FoodType { Drink, Bake, Dessert, Meal };

struct OrderMenuDetail {
    static void Describe(Schema<OrderMenuDetail>& s);

    int evaluate = 0;
    int price = 0;
    int cost = 0;
    int profit = 0;
    // Coins paid when the recipe is obtained again.
    int conversionReward = 0;
    std::string id;
    std::string name;
    std::string description;
    // The LevelType of its steps.
    std::string levelUpgrade;
    FoodType type{};
    bool hot = false;
};

struct OrderMenuLevelInfoDetail {
    static void Describe(Schema<OrderMenuLevelInfoDetail>& s);

    std::string LevelType;
    // The level that the step reaches, and what it adds.
    int Level = 0;
    int Evaluate = 0;
    int Price = 0;
    int Cost = 0;
    int Profit = 0;
    int LevelUpCost = 0;
    // The name of a star level.
    std::string PreconditionStarRating;
};

struct OrderMenuLevelDetailList {
    static void Describe(Schema<OrderMenuLevelDetailList>& s);

    std::string LevelType;
    std::vector<OrderMenuLevelInfoDetail> Details;
};

struct OrderMenuSO : CommonSO {
    std::vector<OrderMenuDetail> infos;
};
struct MenuLevelSO : CommonSO {
    std::vector<OrderMenuLevelDetailList> infoList;
};

}  // namespace velvaro
