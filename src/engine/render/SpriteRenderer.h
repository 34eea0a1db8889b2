// Draws a sprite in the world, with its pivot on the node.
#pragma once

#include "engine/render/Painter.h"
#include "engine/render/WorldDrawable.h"

namespace velvaro {

class SpriteRenderer : public WorldDrawable {
public:
    static void Describe(ComponentSchema& s);

    const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite) { _sprite = sprite; }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    // In local units. A sprite that is given a size is drawn sliced.
    Vec2 Size() const;
    void SetSize(Vec2 size) { _size = size; }
    Rect Bounds() const { return ToWorld().Bounds(LocalRect()); }

    // For gauges: shows only this part (as Painter::DrawPart) or this sector (as Painter::DrawSector).
    void SetVisiblePart(const Rect& fractions) { _part = fractions; }
    void SetVisibleSector(float start, float sweep) { _sector = {start, sweep}; }

    void Draw(Painter& painter) override;

private:
    struct Sector {
        float start, sweep;
    };

    Affine ToWorld() const;
    Rect LocalRect() const;

    const Sprite* _sprite = nullptr;
    Color _color;
    bool _flipX = false;
    Blend _blend = Blend::Normal;
    std::optional<Vec2> _size;
    std::optional<Rect> _part;
    std::optional<Sector> _sector;
};

}  // namespace velvaro
