// The surface that the game is shown on, in pixels from the lower left. It has a size with or without a window.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

namespace velvaro::Screen {

// What the game is laid out for, and the size of the screen until it is told another.
constexpr Vec2 kDesignSize{576, 1024};
constexpr float kTallestDesignHeight = 1344;

Vec2 Size();
void SetSize(Vec2 pixels);
Signal<>& OnResize();
// No desktop has a notch, so this is all of it.
Rect SafeArea();

// The centred part in which world and interface show, in whole pixels: all of the screen unless that is wider than
// the design size or taller than the tallest. Bars fill the rest.
Rect Column();
// Pixels of the screen for each of the design.
float Scale();

}  // namespace velvaro::Screen
