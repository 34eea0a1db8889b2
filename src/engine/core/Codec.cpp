/*
 * Reads plain values from the text of a Yaml node. Codec::Read picks the ReadPlain overload for
 * its type, which parses the text; Require passes a failed parse to the node's Fail, with what was
 * expected. Read is defined here and not in the header, so each PlainValue type needs its explicit
 * instantiation below.
 */
#include "engine/core/Codec.h"

#include <charconv>

#include "engine/core/Strings.h"

namespace velvaro {
namespace {

template <class T>
T Require(const Yaml& from, std::optional<T> value, std::string_view what) {
    if (!value) from.Fail(fmt::format("expected {}, not \"{}\"", what, from.Text()));
    return *value;
}

template <class Number>
std::optional<Number> ParseExactly(std::string_view text, auto... base) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number, base...);
    // The whole text must be used up: "1.5x" stops before the x and so gives nothing.
    return error == std::errc{} && end == text.end() ? std::optional(number) : std::nullopt;
}

void ReadPlain(const Yaml& from, std::string& value) {
    value = from.Text();
}
void ReadPlain(const Yaml& from, int& value) {
    value = Require(from, ParseInt(from.Text()), "a whole number");
}
void ReadPlain(const Yaml& from, int64_t& value) {
    value = Require(from, ParseLong(from.Text()), "a whole number");
}
void ReadPlain(const Yaml& from, float& value) {
    value = Require(from, ParseFloat(from.Text()), "a number");
}
void ReadPlain(const Yaml& from, double& value) {
    value = Require(from, ParseExactly<double>(from.Text()), "a number");
}
void ReadPlain(const Yaml& from, Color& value) {
    value = Require(from, ParseColor(from.Text()), "a colour");
}

void ReadPlain(const Yaml& from, bool& value) {
    value = from.Text() == "true";
    if (!value && from.Text() != "false") from.Fail("expected true or false");
}

void ReadPlain(const Yaml& from, Vec2& value) {
    if (from.IsList() && from.Items().size() != 2) from.Fail("expected [x, y]");
    // One number fills both axes: 2 reads as (2, 2).
    value = from.IsList() ? Vec2(from.Items()[0].As<float>(), from.Items()[1].As<float>()) : Vec2(from.As<float>());
}

}  // namespace

template <PlainValue T>
void Codec<T>::Read(const Yaml& from, T& value, Node*) {
    ReadPlain(from, value);
}

template struct Codec<bool>;
template struct Codec<int>;
template struct Codec<int64_t>;
template struct Codec<float>;
template struct Codec<double>;
template struct Codec<std::string>;
template struct Codec<Vec2>;
template struct Codec<Color>;

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    // At most eight digits get here, so the number fits 32 bits. For an unsigned type from_chars
    // accepts neither a sign nor 0x.
    const auto digits = ParseExactly<uint32_t>(text.substr(1), 16);
    if (!digits) return std::nullopt;
    // Six digits move up a byte to make room for full alpha: #102030 becomes 0x102030FF. Eight
    // digits already end in their alpha.
    const uint32_t rgba = text.size() == 7 ? *digits << 8 | 0xFF : *digits;
    return Color::Bytes(rgba >> 24, rgba >> 16 & 0xFF, rgba >> 8 & 0xFF, rgba & 0xFF);
}

}  // namespace velvaro
