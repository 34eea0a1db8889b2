// Covers a closing screen, so that the second half of a double tap reaches neither it nor what lies underneath.
#pragma once

#include "engine/ui/Canvas.h"

namespace velvaro {

class TapShield {
public:
    bool IsUp() const { return _cover && _cover->ActiveSelf(); }
    void SetUp(Node& screen, bool up);

private:
    Ref<Node> _cover;
};

}  // namespace velvaro
