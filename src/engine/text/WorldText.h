// A text in the world, aligned about its node. Its sizes are in pixels, which pixelsPerUnit scales as for a sprite.
#pragma once

#include "engine/render/WorldDrawable.h"
#include "engine/text/TextLayout.h"

namespace velvaro {

class WorldText : public WorldDrawable {
public:
    static void Describe(ComponentSchema& s);

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    // What the lines cover in the world.
    Rect Bounds() const { return ToWorld().Bounds(Layout().Bounds({})); }

    void Draw(Painter& painter) override;

private:
    const TextLayout& Layout() const;
    Affine ToWorld() const;

    std::string _text;
    float _size = 18;
    // Lines break at this width.
    float _width = TextLayout::kUnbounded;
    // Narrows the text as far as that adds no line, so that the last one is not a stray character.
    bool _evenLines = false;
    TextAlignment _alignment = TextAlignment::Center;
    Color _color;
    Color _outline{0, 0, 0, 0};
    float _outlineWidth = 2;
    float _pixelsPerUnit = 13.5f;
    mutable std::optional<TextLayout> _layout;
};

}  // namespace velvaro
