// A box that walkers keep out of, from the grid's next scan.
#pragma once

#include "engine/scene/Component.h"

namespace velvaro {

class Obstacle final : public Component {
public:
    static void Describe(ComponentSchema& s);

    Rect Bounds() const { return GetNode().ToWorld().Bounds(Rect::Around(_offset, _size)); }

private:
    Vec2 _size{1};
    Vec2 _offset{};
};

}  // namespace velvaro
