/*
 * Converts skills to and from their stored text and formats their numbers.
 */
#include "data/tables/SkillTables.h"

#include "engine/core/Strings.h"

namespace velvaro {

std::optional<Skill> Skill::LoadFromString(std::string_view text) {
    // The last underscore splits, so an id may hold others: "a_b_0.5" gives "a_b" and 0.5.
    const size_t split = text.rfind('_');
    if (split == text.npos) return std::nullopt;
    const auto value = ParseFloat(text.substr(split + 1));
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return Skill{std::string(text.substr(0, split)), *value};
}

std::string Skill::GetSaveString() const {
    return Id + '_' + SkillNumberText(Value);
}

std::string SkillNumberText(float value) {
    return fmt::format("{:.7G}", value);
}

}  // namespace velvaro
