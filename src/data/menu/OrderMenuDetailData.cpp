/*
 * Holds one recipe's level and works out its figures from it. Only the level is stored: the
 * constructor starts from the table's figures and replays the steps up to that level, while
 * LevelUp adds one step and saves.
 */
#include "data/menu/OrderMenuDetailData.h"

#include "data/DataModal.h"
#include "data/storage/SavedPrefsEx.h"
#include "data/storage/StoredValues.h"
#include "engine/core/Log.h"

namespace velvaro {
namespace {

// A recipe rises by the steps of its table, so it reaches no level beyond the last of them.
int HighestLevel(std::span<const OrderMenuLevelInfoDetail> steps) {
    int level = 1;
    for (const OrderMenuLevelInfoDetail& step : steps) level = std::max(level, step.Level);
    return level;
}

}  // namespace

// _info must be initialised before _level, whose storage path needs the id, and _level before
// _isNew, which reads it through Locked(). A stored level 3 applies the rows for 2 and 3; level 0
// or 1 applies none.
OrderMenuDetailData::OrderMenuDetailData(OrderMenuDetail info, std::span<const OrderMenuLevelInfoDetail> steps)
    : _info(std::move(info)), _level(Stored::ReadInt(GetStoragePath(), 0, 0, HighestLevel(steps))), _isNew(Locked()) {
    for (int level = 2; level <= _level; ++level) {
        if (const auto* step = FindRow(steps, &OrderMenuLevelInfoDetail::Level, level)) {
            Apply(*step);
        } else {
            Log::Error("OrderMenu missing upgrade data, id:{}, level:{}", Id(), level);
        }
    }
}

void OrderMenuDetailData::Unlock() {
    if (!Locked()) {
        _isNew = false;
        return;
    }
    _level = 1;
    Save();
    DataModal::Instance().StarRatingData().RefreshFoodTotalEvaluation();
}

// nextLevelData must be the row for the level after the current one, as nothing here compares
// them.
void OrderMenuDetailData::LevelUp(const OrderMenuLevelInfoDetail& nextLevelData) {
    ++_level;
    Apply(nextLevelData);
    Save();
    StarRatingData& rating = DataModal::Instance().StarRatingData();
    rating.RefreshFoodTotalEvaluation();
    rating.TryNext();
}

void OrderMenuDetailData::Save() const {
    if (Locked()) return Log::Warning("Should not save Level 0 food: {}", Id());
    SavedPrefsEx::SetInt(GetStoragePath(), _level);
}

void OrderMenuDetailData::Apply(const OrderMenuLevelInfoDetail& step) {
    _info.evaluate += step.Evaluate;
    _info.price += step.Price;
    _info.cost += step.Cost;
    _info.profit += step.Profit;
}

}  // namespace velvaro
