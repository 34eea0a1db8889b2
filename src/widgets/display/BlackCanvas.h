// On a canvas: keeps two bars over what lies left and right of the design width. Their pivots are on their inner edges.
#pragma once

#include "engine/scene/Component.h"

namespace velvaro {

class BlackCanvas : public Component {
public:
    static void Describe(ComponentSchema& s);

private:
    // A window can be resized, so they are placed in every layout and not only at the start.
    void OnLayout() override;

    Ref<Node> _left;
    Ref<Node> _right;
};

}  // namespace velvaro
