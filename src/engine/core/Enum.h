// The names of a scoped enumeration's values from -1 to 30, as they are written in the code.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace velvaro {
namespace detail {

constexpr int kFirstEnumValue = -1;

// The compiler spells a named value "[Value = Kind::Name]" and any other "[Value = (Kind)7]".
template <auto Value>
constexpr std::string_view EnumeratorName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_suffix(1);
    const size_t last = text.find_last_of(":)");
    return text[last] == ')' ? std::string_view{} : text.substr(last + 1);
}

template <class E>
constexpr auto kEnumNames = []<int... I>(std::integer_sequence<int, I...>) {
    return std::array{EnumeratorName<static_cast<E>(I + kFirstEnumValue)>()...};
}(std::make_integer_sequence<int, 32>{});

}  // namespace detail

// Empty for a value that has no name.
template <class E>
constexpr std::string_view EnumName(E value) {
    const size_t index = static_cast<size_t>(value) - detail::kFirstEnumValue;
    return index < detail::kEnumNames<E>.size() ? detail::kEnumNames<E>[index] : std::string_view{};
}

template <class E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (int i = 0; const std::string_view candidate : detail::kEnumNames<E>) {
        if (!name.empty() && candidate == name) return static_cast<E>(i + detail::kFirstEnumValue);
        ++i;
    }
    return std::nullopt;
}

}  // namespace velvaro
