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

    // The size that a layout gives it when it may choose; the height is that at the node's present width.
    virtual float PreferredWidth() const { return 0; }
    virtual float PreferredHeight() const { return 0; }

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
    // Adds one unless the node has a graphic.
    static void Ensure(Node& node);
    void Draw(Painter&, const Affine&, Color) override {}
};

}  // namespace velvaro
