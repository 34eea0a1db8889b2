#include "data/menu/OrderMenuDetailData.h"

#include "data/DataModal.h"
#include "data/storage/SavedPrefsEx.h"
#include "data/storage/StoredValues.h"
#include "engine/core/Log.h"

namespace velvaro {

OrderMenuDetailData::OrderMenuDetailData(OrderMenuDetail info, std::span<const OrderMenuLevelInfoDetail> steps)
    : _info(std::move(info)), _level(Stored::ReadInt(GetStoragePath(), 0, 0, LevelMax())), _isNew(Locked()) {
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
