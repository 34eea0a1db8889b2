/*
 * Puts a sink of its own in the log's place, and on destruction fails the test for errors that
 * hold none of the expected texts. The mutex guards the lines, since other threads may log while a
 * test reads them.
 */
#include "support/engine/LogCapture.h"

#include <gtest/gtest.h>

#include "engine/core/Strings.h"

namespace velvaro {

LogCapture::LogCapture() {
    _previous = Log::Redirect([this](Log::Level level, std::string_view text) {
        const std::lock_guard lock(_mutex);
        _lines.emplace_back(level, text);
    });
}

LogCapture::~LogCapture() {
    // The old sink returns first, so that lines logged from here on no longer come to this object.
    Log::Redirect(std::move(_previous));
    const auto errors = Lines(Log::Level::Error);
    // The set makes an error that was logged many times a single failure.
    for (const std::string& error : std::set(errors.begin(), errors.end())) {
        if (std::ranges::none_of(_expected, [&](const std::string& text) { return Contains(error, text); })) {
            ADD_FAILURE() << "logged an error: " << error;
        }
    }
}

bool LogCapture::Has(std::string_view text) {
    const std::lock_guard lock(_mutex);
    _expected.emplace_back(text);
    return std::ranges::any_of(_lines, [&](const auto& line) { return Contains(line.second, text); });
}

void LogCapture::Allow(std::string_view text) {
    const std::lock_guard lock(_mutex);
    _expected.emplace_back(text);
}

std::vector<std::string> LogCapture::Lines(Log::Level level) const {
    const std::lock_guard lock(_mutex);
    std::vector<std::string> lines;
    for (const auto& [lineLevel, text] : _lines) {
        if (lineLevel == level) lines.push_back(text);
    }
    return lines;
}

}  // namespace velvaro
