/*
 * Draws a played skeleton in the world, tinted by the component's color.
 */
#include "engine/skeleton/SkeletonAnimation.h"

namespace velvaro {

VELVARO_COMPONENT(SkeletonAnimation);

void SkeletonAnimation::Describe(ComponentSchema& s) {
    WorldDrawable::Describe(s);
    DescribePlayer<SkeletonAnimation>(s);
    s.Field("color", &SkeletonAnimation::_color);
}

void SkeletonAnimation::Draw(Painter& painter) {
    // At 100 pixels per unit, a bone 200 from the root lies 2 units away.
    if (Data()) Paint(painter, GetNode().ToWorld() * Affine::From({}, 0, Vec2(1 / Data()->pixelsPerUnit)), _color);
}

}  // namespace velvaro
