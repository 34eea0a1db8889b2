/*
 * Holds one size for the run and derives the column and the scale from it on each call, so a
 * resize leaves nothing stale.
 */
#include "engine/render/Screen.h"

#include "engine/core/Run.h"

namespace velvaro::Screen {
namespace {

struct State {
    Vec2 size = kDesignSize;
    Signal<> onResize;
};

}  // namespace

Vec2 Size() {
    return ForTheRun<State>().size;
}

void SetSize(Vec2 pixels) {
    pixels = glm::max(pixels, 1.f);
    // The new size is stored before the signal is raised, so listeners already read it; setting
    // the same size again raises nothing.
    if (std::exchange(ForTheRun<State>().size, pixels) != pixels) OnResize().Raise();
}

Signal<>& OnResize() {
    return ForTheRun<State>().onResize;
}

Rect SafeArea() {
    return {{}, Size()};
}

Rect Column() {
    const Vec2 screen = Size();
    // A screen of 1920 by 1080 allows a width of 607.5, rounded to 608, so the column starts at x
    // 656.
    const Vec2 largest{screen.y * kDesignSize.x / kDesignSize.y, screen.x * kTallestDesignHeight / kDesignSize.x};
    const Vec2 size = glm::min(screen, glm::round(largest));
    const Vec2 corner = glm::floor((screen - size) / 2.f);
    return {corner, corner + size};
}

float Scale() {
    return Column().Size().x / kDesignSize.x;
}

}  // namespace velvaro::Screen
