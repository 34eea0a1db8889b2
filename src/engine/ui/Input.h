// What the player does. The window and scripted play queue it here; each frame begins by taking the queue, handing it
// to the event system and answering polls about it. Positions are screen pixels from the lower left.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

namespace velvaro {

enum class Key { Escape, Backspace, Delete, Enter, Left, Right, Home, End, Paste, B, N };

struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp, Text, Composition };

    Kind kind;
    int pointer = 0;
    Vec2 position{};
    Vec2 wheel{};
    Key key{};
    std::string text{};
};

class Input : public Object {
public:
    static Input& Current();
    Input();

    // Pointer 0 is the mouse or the first finger. Moves of a pointer that is not down are ignored.
    void PointerDown(Vec2 position, int pointer = 0) { _queue.push_back({Kind::PointerDown, pointer, position}); }
    void PointerMove(Vec2 position, int pointer = 0) { _queue.push_back({Kind::PointerMove, pointer, position}); }
    void PointerUp(Vec2 position, int pointer = 0) { _queue.push_back({Kind::PointerUp, pointer, position}); }
    // In notches; y is positive away from the player.
    void Wheel(Vec2 position, Vec2 notches) { _queue.push_back({Kind::Wheel, 0, position, notches}); }
    // Repeats of a held key are further downs.
    void KeyDown(Key key) { _queue.push_back({.kind = Kind::KeyDown, .key = key}); }
    void KeyUp(Key key) { _queue.push_back({.kind = Kind::KeyUp, .key = key}); }
    void Type(std::string text) { _queue.push_back({.kind = Kind::Text, .text = std::move(text)}); }
    // What the input method has so far; empty when it has nothing.
    void Compose(std::string text) { _queue.push_back({.kind = Kind::Composition, .text = std::move(text)}); }

    // In this frame. A key that went down while text was being edited belongs to the text, and is not reported.
    static bool KeyPressed(Key key) { return Current()._pressed.contains(key); }
    static bool KeyReleased(Key key) { return Current()._released.contains(key); }
    static bool PointerPressed(int pointer = 0) { return Current().Saw(Kind::PointerDown, pointer); }
    static bool PointerReleased(int pointer = 0) { return Current().Saw(Kind::PointerUp, pointer); }
    // The pointers that are down.
    static int TouchCount() { return Count(Current()._down); }

    Signal<const InputEvent&> OnEvent;

    // The window supplies the clipboard, and turns its input method on (beside the field's rectangle) and off.
    std::function<std::string()> readClipboard;
    Signal<Rect> OnTextInputStart;
    Signal<> OnTextInputStop;
    void StartTextInput(Rect field);
    void StopTextInput();
    bool IsTextInputActive() const { return _textInput; }

private:
    using Kind = InputEvent::Kind;

    void BeginFrame();
    bool Saw(Kind kind, int pointer) const;

    std::vector<InputEvent> _queue;
    std::vector<InputEvent> _frame;
    std::set<int> _down;
    std::set<Key> _pressed;
    std::set<Key> _released;
    std::set<Key> _takenByText;
    bool _textInput = false;
};

}  // namespace velvaro
