/*
 * Hands its sprite to the painter whenever it is drawn, choosing the painter's call by which
 * options are set; the transform and the rectangle come from the same two helpers in each case.
 */
#include "engine/render/SpriteRenderer.h"

namespace velvaro {

VELVARO_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(ComponentSchema& s) {
    WorldDrawable::Describe(s);
    s.Field("sprite", &SpriteRenderer::_sprite)
        .Field("color", &SpriteRenderer::_color)
        .Field("flipX", &SpriteRenderer::_flipX)
        .Field("blend", &SpriteRenderer::_blend)
        .Field("size", &SpriteRenderer::_size);
}

Vec2 SpriteRenderer::Size() const {
    return _size.value_or(_sprite ? _sprite->size / _sprite->pixelsPerUnit : Vec2{});
}

void SpriteRenderer::Draw(Painter& painter) {
    if (!_sprite) return;
    // A part wins over a sector, and either over a size, though a set size still shapes the
    // rectangle.
    if (_part) {
        painter.DrawPart(*_sprite, ToWorld(), LocalRect(), *_part, _color);
    } else if (_sector) {
        painter.DrawSector(*_sprite, ToWorld(), LocalRect(), _sector->start, _sector->sweep, _color);
    } else if (_size) {
        painter.DrawSliced(*_sprite, ToWorld(), LocalRect(), 1 / _sprite->pixelsPerUnit, _color);
    } else {
        painter.Draw(*_sprite, ToWorld(), LocalRect(), _color, _blend);
    }
}

Affine SpriteRenderer::ToWorld() const {
    Affine toWorld = GetNode().ToWorld();
    if (_flipX) toWorld.x = -toWorld.x;
    return toWorld;
}

Rect SpriteRenderer::LocalRect() const {
    // A 2 by 4 sprite with its pivot at (.5, 0) spans (-1, 0) to (1, 4), so the pivot falls on the
    // node's origin.
    const Vec2 pivot = _sprite ? _sprite->pivot : Vec2(.5f);
    return {-Size() * pivot, Size() * (1.f - pivot)};
}

}  // namespace velvaro
