/*
 * Events gather in a queue until the input phase, when BeginFrame makes it the frame's list,
 * updates the key and pointer sets from it and raises each event to listeners.
 */
#include "engine/ui/Input.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Run.h"

namespace velvaro {

Input& Input::Current() {
    return ForTheRun<Input>();
}

Input::Input() {
    Engine::Instance()->On(Phase::Input).Connect(this, &Input::BeginFrame);
}

void Input::StartTextInput(Rect field) {
    _textInput = true;
    OnTextInputStart.Raise(field);
}

void Input::StopTextInput() {
    if (std::exchange(_textInput, false)) OnTextInputStop.Raise();
}

void Input::BeginFrame() {
    // What a listener queues during the loop lands in the fresh queue and waits for the next
    // frame.
    _frame = std::exchange(_queue, {});
    _pressed.clear();
    _released.clear();
    for (const InputEvent& event : _frame) {
        if (event.kind == Kind::PointerDown) _down.insert(event.pointer);
        if (event.kind == Kind::PointerUp) _down.erase(event.pointer);
        if (event.kind == Kind::KeyDown) (_textInput ? _takenByText : _pressed).insert(event.key);
        // The release of a key taken by text is swallowed too, even if text input has ended since.
        if (event.kind == Kind::KeyUp && !_takenByText.erase(event.key)) _released.insert(event.key);
        Log::Guard([&] { OnEvent.Raise(event); });
    }
}

bool Input::Saw(Kind kind, int pointer) const {
    return std::ranges::any_of(_frame,
                               [&](const InputEvent& event) { return event.kind == kind && event.pointer == pointer; });
}

}  // namespace velvaro
