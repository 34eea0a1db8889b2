// One recipe: its level, 0 while locked, and its figures at that level.
#pragma once

#include <span>

#include "data/tables/MenuTables.h"

namespace velvaro {

class OrderMenuDetailData {
public:
    static bool IsDrinkType(FoodType type) { return type == FoodType::Drink; }
    static bool IsFoodType(FoodType type) { return !IsDrinkType(type); }

    OrderMenuDetailData(OrderMenuDetail info, std::span<const OrderMenuLevelInfoDetail> steps);
    OrderMenuDetailData(const OrderMenuDetailData&) = delete;
    OrderMenuDetailData& operator=(const OrderMenuDetailData&) = delete;

    const std::string& Id() const { return _info.id; }
    const std::string& Name() const { return _info.name; }
    const std::string& Description() const { return _info.description; }
    const std::string& LevelUpgrade() const { return _info.levelUpgrade; }
    FoodType Type() const { return _info.type; }
    bool Hot() const { return _info.hot; }
    int ConversionReward() const { return _info.conversionReward; }
    float PrepareTime() const { return 3; }

    int Level() const { return _level; }
    int LevelMax() const { return 5; }
    bool Locked() const { return _level == 0; }
    int Evaluate() const { return _info.evaluate; }
    int Price() const { return _info.price; }
    int Cost() const { return _info.cost; }
    int Profit() const { return _info.profit; }

    // Whether it was still locked before it was last obtained.
    bool IsNew() const { return _isNew; }
    // The mark on a recipe that the player has not looked at yet.
    bool IsNewResearch() const { return _isNewResearch; }
    void NewResearch() { _isNewResearch = true; }
    void ReadNew() { _isNewResearch = false; }

    void Unlock();
    // Takes no coins.
    void LevelUp(const OrderMenuLevelInfoDetail& nextLevelData);
    void Save() const;
    std::string GetStoragePath() const { return "OM_" + Id(); }

private:
    void Apply(const OrderMenuLevelInfoDetail& step);

    OrderMenuDetail _info;
    int _level;
    bool _isNew;
    bool _isNewResearch = false;
};

}  // namespace velvaro
