// One sprite as a sheet describes it, with an SVG document that draws nothing else and refers to nothing outside.
#pragma once

#include <cairo.h>

#include <array>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace velvaro::bake {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

Surface MakeSurface(int width, int height);

struct Drawing {
    int PixelWidth() const { return std::max(1, RoundToInt(extent.x * bake)); }
    int PixelHeight() const { return std::max(1, RoundToInt(extent.y * bake)); }
    // Stretched over so many pixels.
    Surface Render(int width, int height) const;

    std::string name;
    // File, line and symbol, for messages.
    std::string source;
    std::string svg;
    // The size of the viewBox.
    Vec2 extent{};
    float bake = 0;
    Vec2 size{};
    Vec2 pivot{};
    float pixelsPerUnit = 0;
    std::array<float, 4> border{};
};

}  // namespace velvaro::bake
