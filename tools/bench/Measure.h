// What the benchmark counts with: frame times, the process's memory and its processor time, and the lines it prints.
#pragma once

#include <chrono>
#include <string_view>
#include <vector>

namespace velvaro::bench {

using Instant = std::chrono::steady_clock::time_point;

inline Instant Now() {
    return std::chrono::steady_clock::now();
}
inline double MillisecondsSince(Instant start) {
    return std::chrono::duration<double, std::milli>(Now() - start).count();
}

// Milliseconds, one for each frame.
struct Samples {
    double Mean() const;
    double Max() const;
    // The value below which this share of the samples lies.
    double Percentile(double share) const;

    std::vector<double> values;
};

// Of this process, in MiB: resident now, and the most that was resident at once.
double ResidentMb();
double PeakResidentMb();
// Of every thread of this process, user and system, in seconds.
double ProcessorSeconds();

// One line on standard output: "name value".
void Report(std::string_view name, double value);

}  // namespace velvaro::bench
