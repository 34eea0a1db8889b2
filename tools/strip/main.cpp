// Draws animations of a skeleton as rows of frames, for looking at them without the game.
#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/core/Strings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/skeleton/SkeletonPlayer.h"

namespace velvaro {
namespace {

// Must be at least 2, since Paint divides by one less.
constexpr int kFrames = 8;
constexpr float kWidestCell = 240;
constexpr float kTallestSheet = 4000;
// In the skeleton's own units, because Extent adds it before the zoom is applied.
constexpr float kMargin = 4;
constexpr Color kPaper = Color::Bytes(236, 226, 208);
constexpr Color kAxis = Color::Bytes(205, 190, 168);

// Uses one player and one painter for two passes: Extent paints every frame just to measure it,
// then Save begins the painter anew for the sheet itself.
class Strip {
public:
    Strip(const SkeletonData& data, std::vector<std::string> animations, const Skin& skin)
        : _animations(std::move(animations)) {
        _player.SetData(data);
        _player.SetSkin(skin);
    }

    void Save(const std::string& file) {
        const Rect extent = Extent();
        const int rows = Count(_animations);
        // The tighter of two limits, the cell's width and the height of the whole sheet. With an
        // extent of 200x400 and 20 rows they are 1.2 and .5, so the zoom is .5, a cell is 100x200
        // and the sheet 800x4000.
        const float zoom = std::min(kWidestCell / extent.Size().x, kTallestSheet / rows / extent.Size().y);
        const Vec2 cell = extent.Size() * zoom;
        // Has to come before the painter begins, which takes its area from the screen's size.
        Screen::SetSize(glm::ceil(cell * Vec2(kFrames, rows)));

        _painter.Begin({{}, Screen::Size()});
        _painter.Fill({}, {{}, Screen::Size()}, kPaper);
        for (int row = 0; row < rows; ++row) {
            for (int frame = 0; frame < kFrames; ++frame) {
                // Rows count from the top while y grows upwards: of three rows, the first starts
                // two cells up. Taking off the zoomed minimum puts the extent's lower corner on
                // the cell's corner.
                const Affine place =
                    Affine::From(cell * Vec2(frame, rows - 1 - row) - extent.min * zoom, 0, Vec2(zoom));
                // A ground line just below the skeleton's zero height. Dividing by the zoom keeps
                // it one pixel thick at any scale.
                _painter.Fill(place, {{extent.min.x, -1 / zoom}, {extent.max.x, 0}}, kAxis);
                Paint(row, frame, place);
            }
        }
        Renderer renderer;
        renderer.Draw(_painter);
        renderer.Capture().SavePng(file);
    }

private:
    void Paint(int row, int frame, const Affine& place) {
        const auto entry = _player.SetAnimation(_animations[row], false);
        // Spreads the frames from the very start to the very end: with 8 frames, an animation of
        // 1.4 seconds is shown every .2 seconds, from 0 to 1.4.
        entry->SetTrackTime(entry->Duration() * frame / (kFrames - 1));
        _player.Paint(_painter, place, {});
    }

    // Of all frames together, and the root.
    Rect Extent() {
        _painter.Begin(Rect::Around({}, Vec2(kTallestSheet)));
        // Counts through all the rows, so with 8 frames an i of 10 is row 1, frame 2. The empty
        // placement leaves the vertices in the skeleton's own units.
        for (int i = 0; i < Count(_animations) * kFrames; ++i) Paint(i / kFrames, i % kFrames, {});
        Rect extent;
        for (const Painter::Vertex& vertex : _painter.Vertices()) {
            extent = {glm::min(extent.min, vertex.position), glm::max(extent.max, vertex.position)};
        }
        return {extent.min - kMargin, extent.max + kMargin};
    }

    std::vector<std::string> _animations;
    SkeletonPlayer _player;
    Painter _painter;
};

void DrawStrip(const std::vector<std::string>& arguments) {
    if (arguments.size() < 3) {
        throw std::runtime_error(
            "usage: velvaro-strip SKELETON all|ANIMATION[,ANIMATION...] FILE.png [SLOT=SPRITE...]");
    }
    const VirtualTime time;
    const Engine engine(time);
    const SkeletonData& data = SkeletonData::Load(arguments[0]);

    std::vector<std::string> animations = Split(arguments[1], ',');
    if (arguments[1] == "all") {
        animations.clear();
        for (const Animation& animation : data.animations) animations.push_back(animation.name);
    }
    // Checks every name before anything is drawn, so a misspelt one leaves no picture behind.
    for (const std::string& name : animations) {
        if (!data.FindAnimation(name)) throw ContentError(fmt::format("{}: no animation \"{}\"", data.path, name));
    }
    // Reached when "all" finds nothing. It also keeps Save from dividing by zero rows.
    if (animations.empty()) throw ContentError(data.path + ": no animations");

    Skin skin;
    for (const std::string& change : std::span(arguments).subspan(3)) {
        const auto parts = Split(change, '=');
        if (parts.size() != 2) throw std::runtime_error("expected SLOT=SPRITE, not " + change);
        // An empty right side, as in "hat=", stands for no sprite at all.
        const Sprite* sprite = parts[1].empty() ? nullptr : &Sprite::Require(parts[1]);
        skin.SetAttachment(parts[0], data.SetupAttachment(parts[0]).Remapped(sprite));
    }
    Strip(data, animations, skin).Save(arguments[2]);
    // The picture has no captions, so the names are printed in the order of its rows, from the
    // top.
    fmt::print("{}\n", Join(animations, "\n"));
}

}  // namespace
}  // namespace velvaro

int main(int count, char** arguments) try {
    velvaro::DrawStrip({arguments + 1, arguments + count});
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
