// Reads the server's JSON, in which a number may come as a number or as its text. For source files only.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Strings.h"

namespace Quillmar::Net {

// What is not JSON reads as a value without members.
inline nlohmann::json ParseLeniently(const std::string& text) {
    return nlohmann::json::parse(text, nullptr, false);
}

// None for null, a list and an object.
inline std::optional<std::string> TextOf(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number() || value.is_boolean()) return value.dump();
    return std::nullopt;
}

inline std::optional<std::string> TextField(const nlohmann::json& object, const char* name) {
    const auto field = object.find(name);
    return field == object.end() ? std::nullopt : TextOf(*field);
}

inline std::optional<int> IntField(const nlohmann::json& object, const char* name) {
    return velvaro::ParseInt(TextField(object, name).value_or(""));
}

}  // namespace Quillmar::Net
