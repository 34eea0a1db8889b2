// An EngineTest with an overlay canvas and a player's hands. All input takes the real road, so a tap on what is
// covered misses it. Points are screen pixels, on a screen of the design size unless the test sets another.
#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "support/engine/EngineTest.h"

namespace velvaro {

class UiTest : public EngineTest {
protected:
    // The Lock576 node of the fixture's canvas.
    Node& Column();
    // Instantiates a template given as text in the column, and takes a frame.
    Node& MakeUi(std::string yaml);

    static Vec2 CenterOf(const Node& node) { return ScreenRect(node).Center(); }
    void Tap(Vec2 point);
    void Tap(const Node& node) { Tap(CenterOf(node)); }
    // Lets go at once, which flings a scroll view, unless it first rests for some frames.
    void Drag(Vec2 from, Vec2 to, int frames = 10, int restingFrames = 0);
    void Type(std::string text);
    void PressKey(Key key);

private:
    Ref<Node> _column;
};

}  // namespace velvaro
