// Splitting, joining and parsing UTF-8 text. Nothing here depends on the locale.
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velvaro {

// Keeps empty pieces: an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const auto& pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}
std::string_view Trim(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
inline bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != text.npos;
}

// The whole text must be the number, apart from a sign and white space around it.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

// Bytes that are not UTF-8 become U+FFFD.
std::u32string ToCodePoints(std::string_view text);
std::string ToUtf8(std::u32string_view codePoints);
int Utf16Length(std::string_view text);

}  // namespace velvaro
