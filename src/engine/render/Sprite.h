// A named picture in a baked atlas (see docs/assets.md). Sprites are handed round as const Sprite*, which holds for
// the run. Looking one up reads no pixels.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Codec.h"
#include "engine/render/Texture.h"

namespace velvaro {

struct Sprite {
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;
    };

    // By "name" or "atlas/name"; null when there is none.
    static const Sprite* Find(std::string_view name);
    static const Sprite* Find(std::string_view atlas, std::string_view name);
    // Throws ContentError when there is none.
    static const Sprite& Require(std::string_view name);
    // Empty for an unknown atlas.
    static std::vector<const Sprite*> AllIn(std::string_view atlas);
    // All of a texture, which must outlive the result.
    static Sprite Of(const Texture& texture);

    // Measured from the pivot, in logical pixels and in world units.
    Rect LocalRect() const { return {-size * pivot, size * (1.f - pivot)}; }
    Rect WorldRect() const { return {LocalRect().min / pixelsPerUnit, LocalRect().max / pixelsPerUnit}; }
    // The texture coordinate of a point given in fractions from the lower left.
    Vec2 Uv(Vec2 fraction) const {
        return {(region.x + fraction.x * region.width) / texture->Width(),
                (region.y + (1 - fraction.y) * region.height) / texture->Height()};
    }

    std::string name;
    std::string atlas;
    // In logical pixels, as is the border.
    Vec2 size{};
    Vec2 pivot{.5f};
    float pixelsPerUnit = 100;
    Border border;
    const Texture* texture = nullptr;
    PixelRect region;
    // Outside this part, in fractions from the lower left, the picture is clear however it is sampled, so drawing
    // leaves it out: a renderer that draws in software spends as much on a clear pixel as on any other.
    Rect visible{{0, 0}, {1, 1}};
};

template <>
struct Codec<const Sprite*> {
    static void Read(const Yaml& from, const Sprite*& value, Node* scope);
};

}  // namespace velvaro
