// The graphics under canvases in drawing order, with what their ancestors do to them. Drawing and hit tests both go
// by it, so that a tap reaches what the player sees.
#pragma once

#include "engine/ui/Graphic.h"

namespace velvaro {

class Canvas;

class DrawList {
public:
    struct Entry {
        Graphic* graphic = nullptr;
        // In the world's space: what the masks above leave, and how far pressed buttons have sunk it.
        std::optional<Rect> clip;
        Vec2 shift{};
        float alpha = 1;
        int order = 0;
        bool blocksRaycasts = true;
        bool drawn = true;
    };

    // Of all overlays, or of one canvas. A list holds until the scene changes.
    static DrawList OfOverlays();
    explicit DrawList(const Node& canvas);
    // Of canvases with the same sorting order, the one enrolled later lies on top.
    static void Enrol(Canvas& overlay);

    // From the back to the front.
    const std::vector<Entry>& Entries() const { return _entries; }
    void Draw(Painter& painter) const;
    // Appends the nodes hit at a point of the world, topmost first.
    void Raycast(Vec2 point, std::vector<Ref<Node>>& hits) const;

private:
    DrawList() = default;
    void Collect(const Node& node, Entry state);

    std::vector<Entry> _entries;
};

}  // namespace velvaro
