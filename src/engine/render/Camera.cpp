/*
 * Registers the camera's fields and builds its map from the world to screen pixels.
 */
#include "engine/render/Camera.h"

#include "engine/render/Screen.h"

namespace velvaro {

VELVARO_COMPONENT(Camera);

void Camera::Describe(ComponentSchema& s) {
    s.Field("orthographicSize", &Camera::_orthographicSize).Field("background", &Camera::_background);
}

Affine Camera::View() const {
    const Rect column = Screen::Column();
    // An orthographic size of 5 in a column 1000 pixels high gives 1000 / 10 = 100 pixels a unit.
    const float pixelsPerUnit = column.Size().y / (2 * _orthographicSize);
    return Affine::From(column.Center() - GetNode().Position() * pixelsPerUnit, 0, Vec2(pixelsPerUnit));
}

}  // namespace velvaro
