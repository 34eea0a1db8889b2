// The pools from which new cats draw their skills.
#pragma once

#include "data/common/OrderedMap.h"
#include "data/common/RouletteUtil.h"
#include "data/tables/SkillTables.h"

namespace velvaro {

class AffixData {
public:
    AffixData() {
        for (AffixDetailList& pool : ResourcesLoadSO<AffixSO>().infoList)
            _dataObjects[pool.Id] = std::move(pool.Skills);
    }

    const OrderedMap<std::vector<AffixSkill>>& DataObjects() const { return _dataObjects; }
    // Null for an empty pool.
    const Skill* Roulette(const std::string& affixID) const { return RouletteUtil::Roulette(_dataObjects.at(affixID)); }

private:
    OrderedMap<std::vector<AffixSkill>> _dataObjects;
};

}  // namespace velvaro
