/*
 * Cuts, trims, replaces and parses text and converts it between UTF-8 and code points. The number
 * parsers share one template, which trims its input first. Trim gives a view into the caller's
 * text, which must outlive it.
 */
#include "engine/core/Strings.h"

#include <utf8proc.h>

#include <charconv>
#include <cmath>

namespace velvaro {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus but no plus, so one plus is dropped. "+-5" keeps its plus and fails
    // instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // "12px" stops before the p and fails, as do numbers out of range and the "inf" that
    // from_chars accepts for a float.
    if (error != std::errc{} || end != text.end() || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(kSpace);
    return first == text.npos ? text.substr(0, 0) : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty from would be found at 0 forever. Inserted text is not searched again: "aaa" with
    // "aa" turned into "b" gives "ba".
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}
std::optional<int64_t> ParseLong(std::string_view text) {
    return Parse<int64_t>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::u32string ToCodePoints(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) {
        utf8proc_int32_t codePoint = 0;
        const auto length =
            utf8proc_iterate(reinterpret_cast<const uint8_t*>(text.data()), std::ssize(text), &codePoint);
        codePoints += length > 0 ? static_cast<char32_t>(codePoint) : U'\uFFFD';
        // An error comes as a negative length; skipping a single byte keeps the loop moving and
        // resumes at the next possible character.
        text.remove_prefix(length > 0 ? length : 1);
    }
    return codePoints;
}

std::string ToUtf8(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) {
        uint8_t bytes[4];
        text.append(bytes, bytes + utf8proc_encode_char(static_cast<utf8proc_int32_t>(codePoint), bytes));
    }
    return text;
}

int Utf16Length(std::string_view text) {
    int length = 0;
    // Code points above 0xFFFF take a surrogate pair in UTF-16, so U+1F600 counts as 2.
    for (const char32_t codePoint : ToCodePoints(text)) length += codePoint > 0xFFFF ? 2 : 1;
    return length;
}

}  // namespace velvaro
