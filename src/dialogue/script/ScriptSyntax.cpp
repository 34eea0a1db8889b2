/*
 * Measures the tagged stretch at the front of a text and reads command parameters by position.
 * Text, Whole, Decimal and Bool throw through Refuse when a value is missing or unfit, while the
 * Optional forms return an empty result.
 */
#include "dialogue/script/ScriptSyntax.h"

#include <cmath>
#include <stdexcept>

namespace velvaro {
namespace {

// Where the tag that begins at this place ends, or 0.
size_t TagEnd(std::u32string_view text, size_t at) {
    if (at >= text.size() || text[at] != '<') return 0;
    // Another opening bracket before the closing one means that no tag begins here.
    const size_t bracket = text.find_first_of(U"<>", at + 1);
    return bracket != text.npos && text[bracket] == '>' ? bracket + 1 : 0;
}

}  // namespace

size_t ScriptSyntax::RichTextLength(std::u32string_view text) {
    size_t at = TagEnd(text, 0), length = 0;
    if (at == 0) return 0;
    for (size_t end; (end = TagEnd(text, at)); at = end) {
        if (text[at + 1] == '/') length = end;
    }
    // Skips the plain text, then takes in the closing tags that follow. Two letters between an
    // opening tag of three characters and a closing one of four give 9; without the closing tag
    // the result is 0.
    at = text.find_first_of(U"<>", at);
    for (size_t end; (end = TagEnd(text, at)) && text[at + 1] == '/'; at = end) length = end;
    return length;
}

const std::string& Parameters::Text(size_t index) const {
    if (index >= Size()) Refuse(index, "a text");
    return _values[index];
}

std::string_view Parameters::OptionalText(size_t index) const {
    return index < Size() ? _values[index] : std::string_view();
}

int Parameters::Whole(size_t index) const {
    const auto number = ParseInt(OptionalText(index));
    if (!number) Refuse(index, "a whole number");
    return *number;
}

float Parameters::Decimal(size_t index) const {
    const auto number = OptionalDecimal(index);
    if (!number) Refuse(index, "a number");
    return *number;
}

std::optional<float> Parameters::OptionalDecimal(size_t index) const {
    const auto number = ParseFloat(OptionalText(index));
    // Infinity and NaN count as no number, so Decimal refuses them and callers with a default use
    // it.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

bool Parameters::Bool(size_t index) const {
    std::string word(Trim(OptionalText(index)));
    for (char& letter : word) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    if (word != "true" && word != "false") Refuse(index, "true or false");
    return word == "true";
}

void Parameters::Refuse(size_t index, std::string_view wanted) const {
    // Counts from 1 for the reader: index 2 is reported as parameter 3.
    throw std::runtime_error(
        fmt::format("Invalid parameters.\nParameter {} of \"{}\" must be {}.", index + 1, Join(_values, ","), wanted));
}

}  // namespace velvaro
