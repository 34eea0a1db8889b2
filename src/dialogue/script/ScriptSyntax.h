// The signs of the script language, and the parameters that a command or an effect is given.
#pragma once

#include <initializer_list>

#include "engine/core/Strings.h"

namespace velvaro {

namespace ScriptSyntax {

constexpr char SPECIAL_CHAR_STAR = '[';
constexpr char SPECIAL_CHAR_END = ']';
constexpr char SPECIAL_CHAR_PARAMS_SEPARATOR = ',';
constexpr char SPECIAL_CHAR_EFFECT_SEPARATOR = '_';
constexpr char VAR_CHAR = '#';

// The length of the rich-text run with which the text begins, or 0. A run is (<[^><]*>)+[^><]*(</[^><]*>)+, matched
// by hand because a long line would overflow the stack of std::regex.
size_t RichTextLength(std::u32string_view text);

}  // namespace ScriptSyntax

// The readers throw when the parameter is missing or not of that kind, unless their result is optional.
class Parameters {
public:
    Parameters(std::initializer_list<std::string> values) : _values(values) {}
    explicit Parameters(std::vector<std::string> values) : _values(std::move(values)) {}

    size_t Size() const { return _values.size(); }
    const std::string& Text(size_t index) const;
    // Empty when it is missing.
    std::string_view OptionalText(size_t index) const;
    int Whole(size_t index) const;
    float Decimal(size_t index) const;
    std::optional<float> OptionalDecimal(size_t index) const;
    // Written in milliseconds.
    float Seconds(size_t index) const { return Decimal(index) / 1000; }
    bool Bool(size_t index) const;

private:
    [[noreturn]] void Refuse(size_t index, std::string_view wanted) const;

    std::vector<std::string> _values;
};

}  // namespace velvaro
