/*
 * Edits a line of text held as code points, with the caret as an index into it. BeginEdit connects
 * to the input events and EndEdit disconnects; between them Handle turns typed text, compositions
 * and keys into insertions, erasures and caret moves. Show then writes the text to the label, with
 * the composition at the caret, and the late frame places the marks from the label's lines.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "engine/ui/Canvas.h"

namespace velvaro {
namespace {

constexpr float kMarkThickness = 2;
constexpr double kBlinkSeconds = 1;
// A text too long for the field shrinks, so that the caret stays in sight.
constexpr float kSmallestFontSize = 8;

bool IsControl(char32_t character) {
    return character < U' ' || character == U'\x7F';
}

}  // namespace

VELVARO_COMPONENT(InputField);

void InputField::Describe(ComponentSchema& s) {
    s.Field("label", &InputField::_label)
        .Field("placeholder", &InputField::_placeholder)
        .Field("characterLimit", &InputField::_characterLimit)
        .Field("interactable", &InputField::_interactable);
}

void InputField::OnCreate() {
    HitArea::Ensure(GetNode());
    Label().SetRichText(false);
    Label().SetWrap(false);
    Label().SetMinFontSize(kSmallestFontSize);
    Show();
}

// Without a set label, the first text found outside the placeholder is taken and remembered. The
// node's own text is the last resort.
Text& InputField::Label() {
    if (_label) return *_label;
    for (Text* text : GetNode().GetAllInChildren<Text>(true)) {
        if (!_placeholder || !text->GetNode().IsWithin(*_placeholder)) return *(_label = text);
    }
    return GetNode().Require<Text>();
}

std::string InputField::GetText() const {
    return ToUtf8(_text);
}

void InputField::SetText(std::string_view text) {
    const std::u32string old = std::exchange(_text, ToCodePoints(text));
    // The caret moves before Show, which inserts at it: an old caret past the end of a shorter
    // text would make that insert throw.
    _caret = Count(_text);
    Show();
    if (_text != old) OnValueChanged.Raise(GetText());
}

void InputField::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable) EndEdit();
}

void InputField::BeginEdit() {
    if (_editing || !_interactable || !IsActiveAndEnabled() || !CanvasGroup::AllowsInteraction(GetNode())) return;
    _editing = true;
    _caret = Count(_text);
    _listening = Input::Current().OnEvent.Connect(this, &InputField::Handle);
    Input::Current().StartTextInput(ScreenRect(GetNode()));
    Show();
    OnBeginEdit.Raise();
}

void InputField::EndEdit() {
    // Clearing the flag first makes a second call do nothing and lets Show bring back the
    // placeholder of an empty field.
    if (!std::exchange(_editing, false)) return;
    _listening.disconnect();
    Input::Current().StopTextInput();
    // An unfinished composition is dropped, not inserted.
    _composition.clear();
    Show();
    PlaceMark(_caretMark, {}, false);
    PlaceMark(_compositionMark, {}, false);
    OnEndEdit.Raise(GetText());
}

void InputField::OnPointerClick(const PointerEvent& event) {
    if (!_editing) {
        BeginEdit();
    } else if (_composition.empty()) {
        // Only without a composition do the label's indexes match those of the text.
        const Node& label = Label().GetNode();
        _caret = Label().Lines().IndexNearest(ScreenToLocal(label, event.position), label.LocalRect());
        Show();
    }
}

void InputField::Handle(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    if (event.kind == Kind::PointerDown && !ScreenRect(GetNode()).Contains(event.position)) {
        EndEdit();
    } else if (event.kind == Kind::Composition) {
        _composition = ToCodePoints(event.text);
        Show();
    } else if (event.kind == Kind::Text) {
        _composition.clear();
        Insert(event.text);
    } else if (event.kind == Kind::KeyDown && _composition.empty()) {
        // While a composition is open, keys such as Backspace and Enter must not touch the text or
        // end the edit.
        HandleKey(event.key);
    }
}

void InputField::HandleKey(Key key) {
    switch (key) {
        case Key::Escape:
        case Key::Enter: EndEdit(); break;
        // At the start this passes -1, and Delete at the end passes the text's length; Erase
        // ignores both.
        case Key::Backspace: Erase(_caret - 1); break;
        case Key::Delete: Erase(_caret); break;
        case Key::Left: _caret = std::max(_caret - 1, 0); break;
        case Key::Right: _caret = std::min(_caret + 1, Count(_text)); break;
        case Key::Home: _caret = 0; break;
        case Key::End: _caret = Count(_text); break;
        case Key::B:
        case Key::N: break;
        case Key::Paste:
            if (const auto& read = Input::Current().readClipboard) Insert(read());
            break;
    }
    Show();
}

// Inserts character by character, so validation sees the text and caret as the earlier ones left
// them. Control characters, line breaks among them, are skipped, which keeps a paste on one line.
void InputField::Insert(std::string_view typed) {
    const size_t before = _text.size();
    for (char32_t character : ToCodePoints(typed)) {
        // An answer of zero counts as a control character, so the next line drops it.
        if (!IsControl(character) && onValidateInput) character = onValidateInput(GetText(), _caret, character);
        if (IsControl(character)) continue;
        // Measured in UTF-16 units: with a limit of 5 and 4 used, an emoji of 2 units does not
        // fit, and the rest of the input is dropped with it.
        if (_characterLimit > 0 && Utf16Length(ToUtf8(_text + character)) > _characterLimit) break;
        _text.insert(_caret++, 1, character);
    }
    Show();
    if (_text.size() != before) OnValueChanged.Raise(GetText());
}

// Backspace at caret 3 of "abc" erases index 2 and leaves the caret at 2; Delete at caret 1 erases
// index 1 and the caret stays.
void InputField::Erase(int index) {
    if (index < 0 || index >= Count(_text)) return;
    _text.erase(index, 1);
    _caret = index;
    OnValueChanged.Raise(GetText());
}

// The caret must lie between 0 and the text's length. Each call also restarts the blink, so the
// caret is lit right after a change or a move.
void InputField::Show() {
    const std::u32string shown = std::u32string(_text).insert(_caret, _composition);
    Label().SetText(ToUtf8(shown));
    if (_placeholder) _placeholder->SetActive(shown.empty() && !_editing);
    _lastChange = Clock::Time();
}

void InputField::OnLateFrame() {
    if (!_editing) return;
    const Rect box = Label().GetNode().LocalRect();
    const Rect start = Label().Lines().CaretAt(_caret, box);
    const Rect end = Label().Lines().CaretAt(_caret + Count(_composition), box);
    // Lit for the first half of each period: at 0.3 seconds after the last change, dark at 0.7,
    // lit again at 1.2.
    const bool lit = std::fmod(Clock::Time() - _lastChange, kBlinkSeconds) < kBlinkSeconds / 2;
    PlaceMark(_caretMark, Rect::Around(end.Center(), {kMarkThickness, Label().Lines().FontSize()}), lit);
    // A line along the lower edge of the composition, from the caret's index to the composition's
    // end.
    PlaceMark(_compositionMark, {start.min, {end.max.x, start.min.y + kMarkThickness}}, !_composition.empty());
}

void InputField::PlaceMark(Ref<Node>& mark, const Rect& rect, bool shown) {
    // A mark's node is made when it is first shown, so a field that was never edited has none.
    if (!mark && !shown) return;
    if (!mark) {
        mark = &Label().GetNode().AddChild("Mark");
        mark->Add<Image>().SetColor(Label().GetColor());
    }
    mark->SetActive(shown);
    mark->SetSize(rect.Size());
    mark->SetLocalPosition(rect.Center());
}

}  // namespace velvaro
