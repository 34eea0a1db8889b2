// The developer's log. It may be written from any thread.
#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string_view>

namespace velvaro::Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view text);
// Sends the lines to the sink instead of standard error (an empty one undoes that), and returns the previous sink.
Sink Redirect(Sink sink);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Takes a step whose failure must not stop its caller.
template <class Step>
void Guard(Step&& step) {
    try {
        step();
    } catch (const std::exception& error) {
        Write(Level::Error, error.what());
    }
}

}  // namespace velvaro::Log
