/*
 * Takes the registered steps last first until none is left, including those added meanwhile.
 */
#include "engine/core/Run.h"

#include <vector>

namespace velvaro {
namespace {
std::vector<std::function<void()>> endSteps;
}

void AtEndOfRun(std::function<void()> step) {
    endSteps.push_back(std::move(step));
}

void EndRun() {
    while (!endSteps.empty()) {
        // Removed before it is called, since a step may register another and so reallocate the
        // vector.
        const auto step = std::move(endSteps.back());
        endSteps.pop_back();
        step();
    }
}

}  // namespace velvaro
