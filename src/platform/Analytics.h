// Where analytics and attribution go: JSON lines, in order, in a file of the data folder. Nothing leaves the machine,
// and a run without a data folder keeps nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velvaro::Analytics {

constexpr std::string_view kFileName = "analytics.jsonl";
// A file that would outgrow this loses its older half.
constexpr size_t kMaxBytes = 1 << 20;

struct Parameter {
    std::string_view name;
    std::variant<std::string, int64_t> value;
};

void SetUserId(std::string_view id);
void SetUserProperty(std::string_view name, std::string_view value);
void LogEvent(std::string_view name, const std::vector<Parameter>& parameters);
void StartAttribution(std::string_view customerUserId);

}  // namespace velvaro::Analytics
