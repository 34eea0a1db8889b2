// Covers a closing screen, so that the second half of a double tap reaches neither it nor what lies underneath. It only
// shows the screen's own closing state.
#pragma once

#include "engine/ui/Canvas.h"

namespace velvaro {

class TapShield {
public:
    void Show(Node& screen, bool closing);

private:
    Ref<Node> _cover;
};

}  // namespace velvaro
