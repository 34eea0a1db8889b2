// A skeleton in the interface, with its root on the node's pivot and one logical pixel to a unit of the canvas. It
// takes taps in the node's rectangle, if that has a size.
#pragma once

#include "engine/skeleton/SkeletonPlayer.h"
#include "engine/ui/Graphic.h"

namespace velvaro {

class SkeletonGraphic final : public Graphic, public SkeletonPlayer {
public:
    static void Describe(ComponentSchema& s);

    void Draw(Painter& painter, const Affine& toWorld, Color tint) override;

private:
    void OnCreate() override { PlayWith(*this); }
};

}  // namespace velvaro
