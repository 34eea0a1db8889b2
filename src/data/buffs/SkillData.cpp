#include "data/buffs/SkillData.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace velvaro {

std::string SkillData::GetDescription(const Skill& skill, std::string_view colorCode, bool newline) const {
    const SkillDetail* detail = FindRow(_skillSO.Details, &SkillDetail::Id, skill.Id);
    // A cat's skills come from the stored text, so the id may be one that the table never had.
    if (!detail) {
        Log::Error("SkillSO has no row \"{}\"", skill.Id);
        return skill.Id;
    }
    const auto number = [&](float value) {
        const std::string text = SkillNumberText(value);
        return colorCode.empty() ? text : fmt::format("<color={}>{}</color>", colorCode, text);
    };
    const std::string text = Replace(detail->SkillType, "\\n", newline ? "\n" : "");
    return Replace(Replace(text, "[PERCENT]", number(skill.Value * 100)), "[INTEGER]", number(skill.Value));
}

}  // namespace velvaro
