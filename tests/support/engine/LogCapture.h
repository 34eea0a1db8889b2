// Collects the log while it lives. Errors that no test looked at fail the test.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace velvaro {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    // Whether a line of any level holds the text. Errors that hold it count as expected from now on.
    bool Has(std::string_view text);
    std::vector<std::string> Lines(Log::Level level) const;
    // Errors that hold the text count as expected, whether any comes or not: those of a family that a test meets by
    // chance or by timing.
    void Allow(std::string_view text);
    void ExpectAnyErrors() { _expected.emplace_back(); }

private:
    mutable std::mutex _mutex;
    std::vector<std::pair<Log::Level, std::string>> _lines;
    std::vector<std::string> _expected;
    Log::Sink _previous;
};

}  // namespace velvaro
