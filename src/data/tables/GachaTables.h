// What the divination draws yield and what they cost.
#pragma once

#include "data/tables/CommonSO.h"

namespace velvaro {

struct Gacha {
    static void Describe(Schema<Gacha>& s);
    float GetProbability() const { return Probability; }

    std::string Type;
    // A breed or a clothes item.
    std::string Reward;
    float Probability = 0;
};

struct GachaList {
    static void Describe(Schema<GachaList>& s);

    std::string Type;
    std::vector<Gacha> Gachas;
};

struct GachaFrequencyDetail {
    static void Describe(Schema<GachaFrequencyDetail>& s);

    std::string GachaType;
    int Index = 0;
    std::string CostTypeName;
    // In tickets.
    int Cost = 0;
};

struct GachaFrequency {
    static void Describe(Schema<GachaFrequency>& s);

    std::string GachaType;
    // One step for each draw of a day.
    std::vector<GachaFrequencyDetail> Details;
};

struct GachaSO : CommonSO {
    std::vector<GachaList> Gachas;
};
struct GachaFrequencySO : CommonSO {
    std::vector<GachaFrequency> Frequences;
};

}  // namespace velvaro
