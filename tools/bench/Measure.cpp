/*
 * Reduces frame times to single numbers, and reads the process's memory from /proc and its
 * processor time from getrusage. Without samples the mean, maximum and percentile are 0.
 */
#include "tools/bench/Measure.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <fstream>
#include <numeric>
#include <string>

namespace velvaro::bench {
namespace {

// A "Vm..." line of /proc/self/status, which counts in KiB.
double StatusMb(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The colon makes sure that the whole field name matched, not just the start of a longer
        // one. stod skips the blanks before the number and stops at the unit.
        if (line.starts_with(field) && line[field.size()] == ':')
            return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    throw std::runtime_error(fmt::format("/proc/self/status has no {}", field));
}

}  // namespace

double Samples::Mean() const {
    return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.) / static_cast<double>(values.size());
}

double Samples::Max() const {
    return values.empty() ? 0 : *std::ranges::max_element(values);
}

double Samples::Percentile(double share) const {
    if (values.empty()) return 0;
    // Sorting a part of the values moves them, so it is done on a copy and the samples keep their
    // frame order.
    std::vector<double> sorted = values;
    // The nearest rank: half of five samples gives ceil(2.5) - 1 = 2, the middle one.
    const auto rank = static_cast<size_t>(std::ceil(share * static_cast<double>(sorted.size()))) - 1;
    const auto nth = sorted.begin() + static_cast<std::ptrdiff_t>(std::min(rank, sorted.size() - 1));
    std::ranges::nth_element(sorted, nth);
    return *nth;
}

double ResidentMb() {
    return StatusMb("VmRSS");
}

double PeakResidentMb() {
    return StatusMb("VmHWM");
}

double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void Report(std::string_view name, double value) {
    fmt::print("{} {:.4g}\n", name, value);
    // Flushed at once, so that a figure gets through a pipe as soon as it is known.
    std::fflush(stdout);
}

}  // namespace velvaro::bench
