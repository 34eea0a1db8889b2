// Whatever has a place in the drawing order of the world: by rising order, then from the highest y to the lowest.
#pragma once

#include "engine/scene/Component.h"

namespace velvaro {

class Painter;

class WorldDrawable : public Component {
public:
    static void Describe(ComponentSchema& s);
    // All that are active and enabled, from the back to the front.
    static std::vector<WorldDrawable*> DrawingOrder();

    int Order() const { return _order; }
    void SetOrder(int order) { _order = order; }

    // Called only in a frame that is drawn. It must not change the scene.
    virtual void Draw(Painter&) {}

private:
    int _order = 0;
};

// All on and below its node is drawn together at the group's place, by order and then in tree order.
class SortingGroup final : public WorldDrawable {};

}  // namespace velvaro
