// The scene's view of the world: centred on its node, and twice its orthographic size high in Screen::Column().
#pragma once

#include "engine/scene/Component.h"

namespace velvaro {

class Camera : public Component, public Singleton<Camera> {
public:
    static void Describe(ComponentSchema& s);
    // Empty in a scene without one; no world is drawn then.
    static const Ref<Camera>& Main() { return Instance(); }

    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float halfHeight) { _orthographicSize = halfHeight; }
    Color Background() const { return _background; }

    // From the world to screen pixels.
    Affine View() const;
    Vec2 WorldToScreenPoint(Vec2 point) const { return View() * point; }
    Vec2 ScreenToWorldPoint(Vec2 point) const { return View().Inverse() * point; }

private:
    void OnCreate() override { SetInstance(this); }

    float _orthographicSize = 5;
    Color _background{0, 0, 0, 0};
};

}  // namespace velvaro
