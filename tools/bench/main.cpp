// velvaro-bench: measures this build with a full cafe, and prints one "name value" line for each figure of
// docs/performance.md. What it finds is reported, never judged.
#include <fmt/format.h>

#include "engine/core/TempFolder.h"
#include "tools/bench/CafeBench.h"
#include "tools/bench/Launches.h"
#include "tools/bench/ListBench.h"
#include "tools/drive/Saves.h"

namespace velvaro::bench {
namespace {

void MeasureAll() {
    const TempFolder temporary;
    const std::filesystem::path& work = temporary.Path();
    for (const char* folder : {"cafe", "minimised"}) {
        std::filesystem::create_directory(work / folder);
        Saves::FullCafe().WriteTo(work / folder);
    }
    {
        CafeBench cafe(work / "cafe");
        cafe.MeasureFrames();
        cafe.MeasureSoak();
    }
    Report("list_10000_vs_100", MeasureListScaling());
    Report("first_frame_ms", MeasureFirstFrame(work));
    Report("memory_over_empty_mb", PeakResidentMb() - MeasureEmptyWindowPeak());
    Report("paused_cpu_percent", MeasurePausedProcessor(work / "minimised"));
}

}  // namespace
}  // namespace velvaro::bench

int main(int argc, char** argv) try {
    if (argc == 3) return velvaro::bench::RunRole(argv[1], argv[2]);
    if (argc != 1) {
        fmt::print(stderr, "usage: velvaro-bench\n");
        return 2;
    }
    velvaro::bench::MeasureAll();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
