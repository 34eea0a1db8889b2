// The shape of a walk in the street.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace velvaro::Outside::PathUtility {

// Level at first, then up or down to the end at the slope m.
inline std::vector<Vec2> GetWalkPath(Vec2 start, Vec2 end, float m) {
    if ((start.x < end.x) != (start.y < end.y)) m = -m;
    return {{end.x - (end.y - start.y) / m, start.y}, end};
}

}  // namespace velvaro::Outside::PathUtility
