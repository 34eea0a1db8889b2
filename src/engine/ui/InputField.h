// One line of text that the player edits. A tap begins the edit; Enter, Escape or a press elsewhere ends it.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"

namespace velvaro {

class InputField : public Component, public PressHandler {
public:
    static void Describe(ComponentSchema& s);

    std::string GetText() const;
    // Neither validated nor cut to the limit.
    void SetText(std::string_view text);
    // In UTF-16 units; zero is no limit.
    void SetCharacterLimit(int limit) { _characterLimit = limit; }
    void SetInteractable(bool interactable);

    bool IsEditing() const { return _editing; }
    void BeginEdit();
    void EndEdit();

    // Asked about each character that is typed or pasted. It answers the one to insert, or zero for none.
    std::function<char32_t(const std::string& text, int index, char32_t added)> onValidateInput;
    Signal<> OnBeginEdit;
    Signal<const std::string&> OnValueChanged;
    Signal<const std::string&> OnEndEdit;

private:
    void OnCreate() override;
    void OnDisable() override { EndEdit(); }
    void OnLateFrame() override;
    void OnPointerClick(const PointerEvent& event) override;

    void Handle(const InputEvent& event);
    void HandleKey(Key key);
    void Insert(std::string_view typed);
    void Erase(int index);
    Text& Label();
    void Show();
    void PlaceMark(Ref<Node>& mark, const Rect& rect, bool shown);

    Ref<Text> _label;
    Ref<Node> _placeholder;
    int _characterLimit = 0;
    bool _interactable = true;

    std::u32string _text;
    std::u32string _composition;
    int _caret = 0;
    bool _editing = false;
    double _lastChange = 0;
    Connection _listening;
    Ref<Node> _caretMark;
    Ref<Node> _compositionMark;
};

}  // namespace velvaro
