// A chef, a bartender or a dishwasher. It stays at its station and only acts out what the kitchen does there.
#pragma once

#include "cafe/roles/Staff.h"
#include "data/tables/MenuTables.h"

namespace velvaro {

class Chef final : public Staff {
public:
    static void Describe(ComponentSchema& s);

    void Cook(FoodType foodType, std::string_view food);
    void Wash();
    // When the station has finished all its work, the employee may start slacking.
    void Idle(bool isFinish);

private:
    const std::string& CookAniName() const;

    std::string _shakeAniName;
    std::string _washAniName;
    std::string _cook01AniName;
    std::string _cook02AniName;
    std::string _cook03AniName;
    std::string _cook04AniName;
};

}  // namespace velvaro
