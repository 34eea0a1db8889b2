/*
 * Passes each line to the redirection if one is set, else to a spdlog logger on standard error,
 * one line at a time under a shared mutex.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>
#include <utility>

namespace velvaro::Log {
namespace {
std::mutex mutex;
Sink redirection;
}  // namespace

void Write(Level level, std::string_view text) {
    const std::lock_guard lock(mutex);
    // The sink runs with the mutex held, so it must not log or call Redirect itself.
    if (redirection) return redirection(level, text);

    static spdlog::logger logger("velvaro", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
    // Indexed by Level, so the order must match that enum.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    logger.log(kLevels[static_cast<int>(level)], spdlog::string_view_t(text.data(), text.size()));
}

Sink Redirect(Sink sink) {
    const std::lock_guard lock(mutex);
    return std::exchange(redirection, std::move(sink));
}

}  // namespace velvaro::Log
