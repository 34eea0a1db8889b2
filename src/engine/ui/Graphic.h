// Something that is drawn in its node's rectangle under a canvas, and may take pointers there.
#pragma once

#include "engine/scene/Component.h"

namespace velvaro {

class Painter;

class Graphic : public Component {
public:
    static void Describe(ComponentSchema& s);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    // A second colour that multiplies the first: what cross-fades and button states change.
    Color Tint() const { return _tint; }
    void CrossFadeColor(Color tint, float seconds, bool useAlpha = true);

    // What a layout gives it along x (0) or y (1) when it may choose.
    virtual std::optional<float> PreferredLength(int /*axis*/) const { return std::nullopt; }

    // Only in a frame that is drawn; it must not change the scene. toWorld takes the place of the node's own, and the
    // tint holds Tint() and the groups' alpha, but not GetColor().
    virtual void Draw(Painter& painter, const Affine& toWorld, Color tint) = 0;

private:
    Task<> FadeTint(Color to, float seconds, CancelToken token);

    Color _color;
    Color _tint;
    bool _raycastTarget = true;
    CancelSource _fade;
};

// Takes pointers and draws nothing.
class HitArea final : public Graphic {
public:
    // Adds one unless a graphic of the node takes pointers already.
    static void Ensure(Node& node);
    void Draw(Painter&, const Affine&, Color) override {}
};

}  // namespace velvaro
