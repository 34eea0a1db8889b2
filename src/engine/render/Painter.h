// Collects a frame's triangles, back to front, into as few batches as their textures allow. It clips them itself, so
// clipping breaks no batch and what is out of sight loads no texture. A shape joins an earlier batch of its texture
// when nothing painted since then overlaps it, which shows the same picture with fewer draw calls. It needs no
// renderer.
//
// Each shape is a rectangle in some local space, with the map from there to the world. The view leads on from the
// world to screen pixels; for an overlay it is the identity.
#pragma once

#include "engine/render/Sprite.h"

namespace velvaro {

enum class Blend { Normal, Additive };

class Painter {
public:
    struct Vertex {
        bool operator==(const Vertex&) const = default;

        Vec2 position;
        Vec2 uv;
        std::array<uint8_t, 4> color;
    };
    // One draw call. Without a texture it is of plain colour.
    struct Batch {
        const Texture* texture;
        Blend blend;
        int firstVertex;
        int vertexCount;
    };
    // Narrows the clip to a rectangle of the world while it lives.
    class Clip {
    public:
        Clip(Painter& painter, const Rect& worldRect);
        Clip(const Clip&) = delete;
        ~Clip() { _painter._clip = _outer; }

    private:
        Painter& _painter;
        Rect _outer;
    };

    // Forgets what was painted, resets the view and clips to these pixels.
    void Begin(const Rect& screenRect);
    const Affine& View() const { return _view; }
    void SetView(const Affine& worldToScreen) { _view = worldToScreen; }
    // False when nothing in the rectangle would show, so that the work of posing it can be spared.
    bool Sees(const Rect& worldRect) const { return _clip.Overlaps(_view.Bounds(worldRect)); }

    void Fill(const Affine& toWorld, const Rect& rect, Color color);
    // Stretches the sprite over the rectangle.
    void Draw(const Sprite& sprite, const Affine& toWorld, const Rect& rect, Color color = {},
              Blend blend = Blend::Normal);
    // The same, showing only a part that is given in fractions from the lower left.
    void DrawPart(const Sprite& sprite, const Affine& toWorld, const Rect& rect, const Rect& part, Color color = {},
                  Blend blend = Blend::Normal);
    // The same, showing only a sector about the centre: degrees from the positive x axis, counter-clockwise when the
    // sweep is positive.
    void DrawSector(const Sprite& sprite, const Affine& toWorld, const Rect& rect, float start, float sweep,
                    Color color = {});
    // Keeps the sprite's border, at so many local units a logical pixel, and stretches what lies between.
    void DrawSliced(const Sprite& sprite, const Affine& toWorld, const Rect& rect, float borderScale, Color color = {});

    // uv.min belongs to rect.min, and uv.max to rect.max.
    void Quad(const Texture* texture, const Affine& toWorld, const Rect& rect, const Rect& uv, Color color,
              Blend blend = Blend::Normal);
    // A triangle or other convex shape of up to eight corners, each with its texture coordinate.
    void Polygon(const Texture* texture, const Affine& toWorld, std::span<const Vec2> corners,
                 std::span<const Vec2> uvs, Color color, Blend blend = Blend::Normal);

    // Three vertices a triangle, in screen pixels, batch after batch.
    const std::vector<Vertex>& Vertices() const;
    const std::vector<Batch>& Batches() const;
    int DrawCalls() const { return _pileCount; }

private:
    // A batch while it is being painted.
    struct Pile {
        const Texture* texture;
        Blend blend;
        // Of all its triangles, in screen pixels.
        Rect bounds;
        std::vector<Vertex> vertices;
    };

    Pile& PileFor(const Texture* texture, Blend blend, const Rect& bounds);
    void Gather() const;

    Affine _view;
    Rect _clip;
    // Only the first _pileCount are in use; the others keep their room for the next frame.
    std::vector<Pile> _piles;
    int _pileCount = 0;
    mutable std::vector<Vertex> _vertices;
    mutable std::vector<Batch> _batches;
    mutable bool _gathered = false;
};

}  // namespace velvaro
