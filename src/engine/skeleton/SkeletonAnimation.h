// A skeleton in the world, with its root on the node.
#pragma once

#include "engine/render/WorldDrawable.h"
#include "engine/skeleton/SkeletonPlayer.h"

namespace velvaro {

class SkeletonAnimation final : public WorldDrawable, public SkeletonPlayer {
public:
    static void Describe(ComponentSchema& s);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    void Draw(Painter& painter) override;

private:
    void OnCreate() override { PlayWith(*this); }

    Color _color;
};

}  // namespace velvaro
