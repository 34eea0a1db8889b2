/*
 * Turns a test's gestures into pointer and key input, with frames between the steps so that the
 * engine sees them one after another.
 */
#include "support/engine/UiTest.h"

namespace velvaro {

Node& UiTest::Column() {
    if (!_column)
        _column = Make("{name: Canvas, Canvas: {}, children: [{name: Lock576, Lock576: {}}]}").Find("Lock576");
    return *_column;
}

Node& UiTest::MakeUi(std::string yaml) {
    Node& node = Make(std::move(yaml), &Column());
    Frames();
    return node;
}

void UiTest::Tap(Vec2 point) {
    Drag(point, point, 0);
}

void UiTest::Drag(Vec2 from, Vec2 to, int frames, int restingFrames) {
    Input::Current().PointerDown(from);
    Frames();
    // Counts from 1 because the press already lies at from; the last step, frames / frames, lands
    // exactly on to. A tap passes 0 and makes no move.
    for (int i = 1; i <= frames; ++i) {
        Input::Current().PointerMove(Lerp(from, to, static_cast<float>(i) / frames));
        Frames();
    }
    Frames(restingFrames);
    Input::Current().PointerUp(to);
    Frames();
}

void UiTest::Type(std::string text) {
    Input::Current().Type(std::move(text));
    Frames();
}

void UiTest::PressKey(Key key) {
    Input::Current().KeyDown(key);
    Input::Current().KeyUp(key);
    Frames();
}

}  // namespace velvaro
