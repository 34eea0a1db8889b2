// The figures that need a process of their own: the benchmark starts itself again in one of the roles below, and
// reads the lines that it prints. Those with a window open it on an X server of their own.
#pragma once

#include <filesystem>
#include <string_view>

namespace velvaro::bench {

// first_frame_ms: the median of a few launches of a new player's game, from starting the process to its first frame.
double MeasureFirstFrame(const std::filesystem::path& workFolder);
// The peak memory of a process that draws one frame, with nothing in it, in the benchmark's own kind of window.
double MeasureEmptyWindowPeak();
// paused_cpu_percent: the game's share of a processor, all threads together, while its window is minimised over the
// cafe saved in the data folder.
double MeasurePausedProcessor(const std::filesystem::path& dataFolder);

// What such a process does. Returns the exit status.
int RunRole(std::string_view role, const std::filesystem::path& dataFolder);

}  // namespace velvaro::bench
