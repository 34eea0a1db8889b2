// Skills, their descriptions and the pools from which new cats draw them.
#pragma once

#include <optional>

#include "data/tables/CommonSO.h"

namespace velvaro {

// Improves the modifier of BuffManager that its id names.
struct Skill {
    static void Describe(Schema<Skill>& s);
    // Reads "<id>_<value>"; empty when the text has another form.
    static std::optional<Skill> LoadFromString(std::string_view text);
    std::string GetSaveString() const;
    bool operator==(const Skill&) const = default;

    std::string Id;
    float Value = 0;
};

// At most seven significant digits, so that 0.15 * 100 reads 15.
std::string SkillNumberText(float value);

struct SkillDetail {
    static void Describe(Schema<SkillDetail>& s);

    std::string Id;
    // The description, with the placeholders [PERCENT] and [INTEGER].
    std::string SkillType;
};

struct AffixSkill : Skill {
    static void Describe(Schema<AffixSkill>& s);
    float GetProbability() const { return occurrenceRate; }

    float occurrenceRate = 0;
};

struct AffixDetailList {
    static void Describe(Schema<AffixDetailList>& s);

    std::string Id;
    std::vector<AffixSkill> Skills;
};

struct SkillSO : CommonSO {
    std::vector<SkillDetail> Details;
};
struct AffixSO : CommonSO {
    std::vector<AffixDetailList> infoList;
};

}  // namespace velvaro
