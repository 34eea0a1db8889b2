/*
 * Draws a played skeleton in the interface, its own color multiplied by the tint that is passed
 * in.
 */
#include "engine/skeleton/SkeletonGraphic.h"

namespace velvaro {

VELVARO_COMPONENT(SkeletonGraphic);

void SkeletonGraphic::Describe(ComponentSchema& s) {
    Graphic::Describe(s);
    DescribePlayer<SkeletonGraphic>(s);
}

void SkeletonGraphic::Draw(Painter& painter, const Affine& toWorld, Color tint) {
    Paint(painter, toWorld, GetColor() * tint);
}

}  // namespace velvaro
