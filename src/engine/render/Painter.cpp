/*
 * Turns each shape into clipped screen triangles and sorts them into batches. Drawing calls end in
 * Polygon, which maps the corners through the view, cuts the convex shape to the clip and has
 * PileFor choose the batch that takes its triangles. The view and the clip are read as a shape is
 * painted, so a later change leaves earlier shapes alone. Begin has to start each frame; the flat
 * lists of vertices and batches are built when first asked for, and again after more painting.
 */
#include "engine/render/Painter.h"

namespace velvaro {
namespace {

constexpr size_t kMostCorners = 8;
// How many batches back a shape may look for one of its texture.
constexpr int kLookBack = 24;
// The software renderer rounds corners to whole pixels, which may widen a shape by half a pixel on each side.
constexpr float kRoundingReach = 1;

// A convex shape on its way to the screen. Each side of the clip adds at most one corner; rounding may add more.
struct Shape {
    void Add(Vec2 position, Vec2 uv) {
        if (count == positions.size()) return;
        positions[count] = position;
        uvs[count++] = uv;
    }

    // What lies on the side of the limit to which the sign points.
    Shape Cut(int axis, float limit, float sign) const {
        Shape kept;
        for (size_t i = 0; i < count; ++i) {
            const size_t next = (i + 1) % count;
            const float here = (positions[i][axis] - limit) * sign, there = (positions[next][axis] - limit) * sign;
            if (here >= 0) kept.Add(positions[i], uvs[i]);
            // Two ends on one side have no crossing. An end on the limit itself needs none either:
            // the product is 0, and that corner is kept already.
            if (here * there >= 0) continue;
            // With here = 3 and there = -1 the crossing lies at t = 3 / 4 of the way.
            const float t = here / (here - there);
            kept.Add(Lerp(positions[i], positions[next], t), Lerp(uvs[i], uvs[next], t));
        }
        return kept;
    }

    // The software renderer blits any rectangle that is split from its upper left corner, taking it to be upright.
    void StartAtUpperLeftOfTexture() {
        const auto first =
            std::ranges::min_element(uvs.begin(), uvs.begin() + count, {}, [](Vec2 uv) { return uv.x + uv.y; });
        std::rotate(positions.begin(), positions.begin() + (first - uvs.begin()), positions.begin() + count);
        std::rotate(uvs.begin(), first, uvs.begin() + count);
    }

    std::array<Vec2, kMostCorners + 4> positions;
    std::array<Vec2, kMostCorners + 4> uvs;
    size_t count = 0;
};

// Rounds to the nearest byte, so .5 gives 127.5 + .5 = 128; negative channels and NaN give 0.
uint8_t ToByte(float channel) {
    return channel > 0 ? static_cast<uint8_t>(std::min(channel, 1.f) * 255 + .5f) : 0;
}

// From the upper left, counter-clockwise. Quad uses it for both of its rectangles, so that
// positions and uvs pair up by index.
std::array<Vec2, 4> Corners(const Rect& rect) {
    return {Vec2{rect.min.x, rect.max.y}, rect.min, {rect.max.x, rect.min.y}, rect.max};
}

Vec2 PointAt(const Rect& rect, Vec2 fraction) {
    return rect.min + rect.Size() * fraction;
}

// Where a ray from the middle leaves the unit square.
Vec2 EdgeAt(float degrees) {
    const Vec2 direction{std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
    // Dividing by the longer component stretches the ray to the square's side: 0 degrees gives (1,
    // .5) and 45 gives (1, 1).
    return .5f + .5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

}  // namespace

// An inner clip can only narrow the outer one. As each puts back what it found, clips must end in
// the reverse order of their making.
Painter::Clip::Clip(Painter& painter, const Rect& worldRect) : _painter(painter), _outer(painter._clip) {
    painter._clip = _outer.Intersection(painter._view.Bounds(worldRect));
}

void Painter::Begin(const Rect& screenRect) {
    _view = {};
    _clip = screenRect;
    // PileFor reuses piles without emptying them, so that has to happen here.
    for (int i = 0; i < _pileCount; ++i) _piles[i].vertices.clear();
    _pileCount = 0;
    _gathered = false;
}

const std::vector<Painter::Vertex>& Painter::Vertices() const {
    Gather();
    return _vertices;
}

const std::vector<Painter::Batch>& Painter::Batches() const {
    Gather();
    return _batches;
}

void Painter::Gather() const {
    if (std::exchange(_gathered, true)) return;
    _vertices.clear();
    _batches.clear();
    for (int i = 0; i < _pileCount; ++i) {
        const Pile& pile = _piles[i];
        // Must come before the insertion, while the count is still the batch's first vertex.
        _batches.push_back({pile.texture, pile.blend, Count(_vertices), Count(pile.vertices)});
        _vertices.insert(_vertices.end(), pile.vertices.begin(), pile.vertices.end());
    }
}

// The latest batch of the texture, unless something painted after it lies under the shape.
Painter::Pile& Painter::PileFor(const Texture* texture, Blend blend, const Rect& bounds) {
    const Rect reach{bounds.min - kRoundingReach, bounds.max + kRoundingReach};
    for (int i = _pileCount - 1; i >= std::max(_pileCount - kLookBack, 0); --i) {
        Pile& pile = _piles[i];
        // Tested before the overlap, as a shape may cover its own batch: its triangles come later
        // there and still paint over the others.
        if (pile.texture == texture && pile.blend == blend) return pile;
        if (pile.bounds.Overlaps(reach)) break;
    }
    // Growing may move the piles, so a reference to one must not be kept past the next call.
    if (_pileCount == Count(_piles)) _piles.emplace_back();
    Pile& pile = _piles[_pileCount++];
    pile.texture = texture;
    pile.blend = blend;
    pile.bounds = bounds;
    return pile;
}

void Painter::Fill(const Affine& toWorld, const Rect& rect, Color color) {
    Quad(nullptr, toWorld, rect, {}, color);
}

void Painter::Draw(const Sprite& sprite, const Affine& toWorld, const Rect& rect, Color color, Blend blend) {
    DrawPart(sprite, toWorld, rect, {{0, 0}, {1, 1}}, color, blend);
}

void Painter::DrawPart(const Sprite& sprite, const Affine& toWorld, const Rect& rect, const Rect& part, Color color,
                       Blend blend) {
    const Rect shown = part.Intersection(sprite.visible);
    if (shown.IsEmpty()) return;
    // Place and uv come from the same fractions, so a trimmed part stays where the whole sprite
    // would show it.
    Quad(sprite.texture, toWorld, {PointAt(rect, shown.min), PointAt(rect, shown.max)},
         {sprite.Uv(shown.min), sprite.Uv(shown.max)}, color, blend);
}

void Painter::DrawSector(const Sprite& sprite, const Affine& toWorld, const Rect& rect, float start, float sweep,
                         Color color) {
    sweep = std::clamp(sweep, -360.f, 360.f);
    // A start of 90 with a sweep of -90 becomes 0 to 90. The first corner is then 45, and the loop
    // draws 0 to 45 and 45 to 90.
    float from = std::fmod(std::min(start, start + sweep), 360.f);
    const float end = from + std::abs(sweep);
    // One triangle for each side of the rectangle that the sector touches.
    for (float corner = std::floor((from + 45) / 90) * 90 + 45; from < end; from = corner, corner += 90) {
        std::array<Vec2, 3> corners{Vec2(.5f), EdgeAt(from), EdgeAt(std::min(corner, end))}, uvs;
        for (size_t i = 0; i < corners.size(); ++i) {
            uvs[i] = sprite.Uv(corners[i]);
            corners[i] = PointAt(rect, corners[i]);
        }
        Polygon(sprite.texture, toWorld, corners, uvs, color);
    }
}

void Painter::DrawSliced(const Sprite& sprite, const Affine& toWorld, const Rect& rect, float borderScale,
                         Color color) {
    if (rect.IsEmpty()) return;
    const Vec2 low{sprite.border.left, sprite.border.bottom}, high{sprite.border.right, sprite.border.top};
    // Borders that do not fit are squeezed.
    const Vec2 scale = glm::min(Vec2(borderScale), rect.Size() / glm::max(low + high, 1.f));
    // Borders of 20 and 20 in a width of 30 get the scale 30 / 40 = .75 and take 15 each, leaving
    // the middle column no width.
    const std::array points{rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
    const std::array uvs{sprite.Uv({0, 0}), sprite.Uv(low / sprite.size), sprite.Uv(1.f - high / sprite.size),
                         sprite.Uv({1, 1})};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            if (!cell(points).IsEmpty()) Quad(sprite.texture, toWorld, cell(points), cell(uvs), color);
        }
    }
}

void Painter::Quad(const Texture* texture, const Affine& toWorld, const Rect& rect, const Rect& uv, Color color,
                   Blend blend) {
    Polygon(texture, toWorld, Corners(rect), Corners(uv), color, blend);
}

void Painter::Polygon(const Texture* texture, const Affine& toWorld, std::span<const Vec2> corners,
                      std::span<const Vec2> uvs, Color color, Blend blend) {
    const std::array bytes{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    if (bytes[3] == 0) return;

    const Affine toScreen = _view * toWorld;
    Shape shape;
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 position = toScreen * corners[i];
        shape.Add(position, uvs[i]);
        bounds = {glm::min(bounds.min, position), glm::max(bounds.max, position)};
    }
    if (!bounds.Overlaps(_clip)) return;
    for (const int axis : {0, 1}) {
        if (bounds.min[axis] < _clip.min[axis]) shape = shape.Cut(axis, _clip.min[axis], 1);
        if (bounds.max[axis] > _clip.max[axis]) shape = shape.Cut(axis, _clip.max[axis], -1);
    }
    // A slanted shape can miss the clip although its bounds overlap it.
    if (shape.count < 3) return;
    shape.StartAtUpperLeftOfTexture();

    const Rect shown = bounds.Intersection(_clip);
    Pile& pile = PileFor(texture, blend, shown);
    // Without this growth a later shape could slip into a batch beneath triangles that it should
    // cover.
    pile.bounds = {glm::min(pile.bounds.min, shown.min), glm::max(pile.bounds.max, shown.max)};
    // A fan about corner 0, which needs a convex shape: four corners give 0 1 2 and 0 2 3.
    for (size_t i = 2; i < shape.count; ++i) {
        for (const size_t corner : {size_t{0}, i - 1, i})
            pile.vertices.push_back({shape.positions[corner], shape.uvs[corner], bytes});
    }
    _gathered = false;
}

}  // namespace velvaro
