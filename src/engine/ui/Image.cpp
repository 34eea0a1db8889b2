/*
 * Turns sprites, textures and plain colours into painter calls, working in the node's local
 * rectangle and leaving its placing to toWorld. An image picks the call by its type, fill and
 * border, and may first take its node's size from the sprite. The inverted mask is put together
 * from pieces around its hole, so nothing has to be cut out afterwards.
 */
#include "engine/ui/Image.h"

#include "engine/render/Painter.h"

namespace velvaro {
namespace {

constexpr float kCanvasPixelsPerUnit = 100;

// Fills what a quarter circle leaves of the square between a corner and corner + inward.
void FillRoundedCorner(Painter& painter, const Affine& toWorld, Vec2 corner, Vec2 inward, Color color) {
    constexpr int kSegments = 8;
    const auto onArc = [&](int step) {
        const float angle = 90 * kRadiansPerDegree * step / kSegments;
        // The arc's centre is corner + inward. It runs from the corner's vertical side at step 0
        // to its horizontal side at the last step.
        return corner + inward * (1.f - Vec2{std::cos(angle), std::sin(angle)});
    };
    for (int i = 0; i < kSegments; ++i) {
        // A fan of triangles around the corner. Without a texture the coordinates can all be zero.
        painter.Polygon(nullptr, toWorld, std::array{corner, onArc(i), onArc(i + 1)}, std::array<Vec2, 3>{}, color);
    }
}

}  // namespace

VELVARO_COMPONENT(Image);
VELVARO_COMPONENT(RawImage);
VELVARO_COMPONENT(InvertedMask);

void Image::Describe(ComponentSchema& s) {
    Graphic::Describe(s);
    s.Field("sprite", &Image::_sprite)
        .Field("type", &Image::_type)
        .Field("fillMethod", &Image::_fillMethod)
        .Field("fillAmount", &Image::_fillAmount)
        .Field("fillReversed", &Image::_fillReversed)
        .Field("preserveAspect", &Image::_preserveAspect)
        .Field("borderScale", &Image::_borderScale);
}

void Image::SetSprite(const Sprite* sprite) {
    if (std::exchange(_sprite, sprite) == sprite) return;
    // Before the layout is marked, so that it sees the new size. A node that already has a size
    // keeps it when the sprite changes.
    SizeIfUnsized();
    GetNode().MarkLayoutDirty();
}

void Image::SetOverrideSprite(const Sprite* sprite) {
    // The node is not resized, but a layout may ask for the new preferred length.
    if (std::exchange(_overrideSprite, sprite) != sprite) GetNode().MarkLayoutDirty();
}

Vec2 Image::NativeSize() const {
    const Sprite* sprite = ShownSprite();
    // A sprite 200 wide at 50 pixels per unit becomes 400 wide; at 100 it stays 200.
    return sprite ? sprite->size * (kCanvasPixelsPerUnit / sprite->pixelsPerUnit) : Vec2{};
}

void Image::SetNativeSize() {
    if (ShownSprite()) GetNode().SetSize(NativeSize());
}

std::optional<float> Image::PreferredLength(int axis) const {
    return ShownSprite() ? std::optional(NativeSize()[axis]) : std::nullopt;
}

void Image::SizeIfUnsized() {
    const Node& node = GetNode();
    // Where the anchors differ, a zero delta means that the node fills the space between them, not
    // that it has no size.
    if (node.SizeDelta() == Vec2{} && node.AnchorMin() == node.AnchorMax()) SetNativeSize();
}

// In fractions of the rectangle. A fill of .25 gives 0 to .25, or .75 to 1 when reversed. Radial
// fills take the horizontal branch, which serves the test for an empty part and the drawing
// without a sprite.
Rect Image::FilledPart() const {
    Rect part{Vec2(0), Vec2(1)};
    if (_type != Type::Filled) return part;
    const int axis = _fillMethod == FillMethod::Vertical ? 1 : 0;
    if (_fillReversed) {
        part.min[axis] = 1 - _fillAmount;
    } else {
        part.max[axis] = _fillAmount;
    }
    return part;
}

void Image::Draw(Painter& painter, const Affine& toWorld, Color tint) {
    const Color color = GetColor() * tint;
    const Sprite* sprite = ShownSprite();
    const Rect part = FilledPart();
    Rect rect = GetNode().LocalRect();
    if (rect.IsEmpty() || part.IsEmpty()) return;
    if (!sprite) {
        painter.Fill(toWorld, {rect.min + rect.Size() * part.min, rect.min + rect.Size() * part.max}, color);
        return;
    }
    if (_preserveAspect) {
        const Vec2 scale = rect.Size() / sprite->size;
        // The smaller scale fits both sides: a sprite of 100 by 50 in a square of 200 has scales 2
        // and 4, and is drawn 200 by 100 in the middle.
        rect = Rect::Around(rect.Center(), sprite->size * std::min(scale.x, scale.y));
    }

    const Sprite::Border& border = sprite->border;
    if (_type == Type::Filled && _fillMethod == FillMethod::Radial) {
        // Starts at 90 degrees, the top. A negative sweep runs clockwise, so .25 gives -90.
        painter.DrawSector(*sprite, toWorld, rect, 90, (_fillReversed ? 360 : -360) * _fillAmount, color);
    } else if (_type == Type::Filled) {
        painter.DrawPart(*sprite, toWorld, rect, part, color);
    } else if (_type == Type::Sliced && border.left + border.bottom + border.right + border.top > 0) {
        // Borders follow the sprite's density as the native size does: at 50 pixels per unit they
        // are drawn at twice their size.
        painter.DrawSliced(*sprite, toWorld, rect, _borderScale * kCanvasPixelsPerUnit / sprite->pixelsPerUnit, color);
    } else {
        painter.Draw(*sprite, toWorld, rect, color);
    }
}

void RawImage::Draw(Painter& painter, const Affine& toWorld, Color tint) {
    if (_texture) painter.Draw(Sprite::Of(*_texture), toWorld, GetNode().LocalRect(), GetColor() * tint);
}

void InvertedMask::Describe(ComponentSchema& s) {
    Graphic::Describe(s);
    s.Field("hole", &InvertedMask::_hole).Field("cornerRadius", &InvertedMask::_cornerRadius);
}

void InvertedMask::Draw(Painter& painter, const Affine& toWorld, Color tint) {
    const Color color = GetColor() * tint;
    const Rect all = GetNode().LocalRect();
    const bool cuts = _hole && _hole->Alpha() > 0 && _hole->GetNode().ActiveInHierarchy();
    // The image may lie anywhere in the tree, so its world rectangle is brought into this node's
    // space. Cutting it to the layer keeps the bars below from getting negative sizes.
    const Rect hole = cuts ? toWorld.Inverse().Bounds(_hole->GetNode().WorldRect()).Intersection(all) : Rect{};
    if (hole.IsEmpty()) {
        painter.Fill(toWorld, all, color);
        return;
    }

    // The first two bars span the full width and the other two only the height of the hole. They
    // do not overlap, as a translucent colour would show twice there.
    painter.Fill(toWorld, {all.min, {all.max.x, hole.min.y}}, color);
    painter.Fill(toWorld, {{all.min.x, hole.max.y}, all.max}, color);
    painter.Fill(toWorld, {{all.min.x, hole.min.y}, {hole.min.x, hole.max.y}}, color);
    painter.Fill(toWorld, {{hole.max.x, hole.min.y}, {all.max.x, hole.max.y}}, color);
    // At most half of each side, so that corners do not meet: a hole of 20 by 60 turns a radius of
    // 18 into 10.
    const float radius = std::min({_cornerRadius, hole.Size().x / 2, hole.Size().y / 2});
    for (const Vec2 side : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
        // The sign points into the hole: side {1, 0} is the right end of the lower edge and gives
        // {-1, 1}.
        FillRoundedCorner(painter, toWorld, glm::mix(hole.min, hole.max, side), (1.f - 2.f * side) * radius, color);
    }
}

}  // namespace velvaro
