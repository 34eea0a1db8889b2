/*
 * Drives a field of at most six units through taps, typed text, keys, a paste and a composition,
 * and checks the text it holds and the text its label shows. A tap starts the editing; what is
 * typed before it, or after a tap elsewhere, is dropped.
 */
#include "engine/ui/InputField.h"

#include "support/engine/UiTest.h"

namespace velvaro {
namespace {

class Typing : public UiTest {
protected:
    std::string Shown() { return node.Find("Label")->Require<Text>().PlainText(); }

    Node& node = MakeUi(R"({rect: {size: [300, 60]}, InputField: {placeholder: Hint, characterLimit: 6},
        children: [{name: Hint, Text: {text: 店名}}, {name: Label, rect: {stretch: 8}, Text: {alignment: Left}}]})");
    InputField& field = node.Require<InputField>();
};

TEST_F(Typing, EditsAtTheCaretBetweenATapAndAPressElsewhere) {
    std::vector<std::string> ended;
    field.OnEndEdit.Connect(&field, [&](const std::string& text) { ended.push_back(text); });
    Type("早");
    EXPECT_TRUE(node.Find("Hint")->ActiveSelf());

    Tap(node);
    Type("小咖啡啡");
    // 小咖啡啡 loses its last character, Home puts the caret at 0, where the second Backspace finds
    // nothing, and Right moves it to 1, so that 貓 lands after 小.
    for (const Key key : {Key::Backspace, Key::Home, Key::Backspace, Key::Right}) PressKey(key);
    Type("貓");
    // The label begins 8 in, so 9 hits the front of the first character and Delete takes 小.
    Tap(ScreenRect(node).min + Vec2{9, 30});
    PressKey(Key::Delete);
    Tap({10, 10});
    Type("晚");
    EXPECT_THAT(ended, testing::ElementsAre("貓咖啡"));
    EXPECT_EQ(Shown(), "貓咖啡");
    EXPECT_FALSE(node.Find("Hint")->ActiveSelf());
}

TEST_F(Typing, APasteIsValidatedAndCutAtTheLimitInUtf16Units) {
    field.onValidateInput = [](const std::string&, int, char32_t added) { return added == U'★' ? U'\0' : added; };
    // 一 is 1 unit, 𠮷 2, 二 and 三 1 each, which makes 5. The second 𠮷 would make 7 and ends the
    // paste, though 四 alone would still fit.
    Input::Current().readClipboard = [] { return "一★\n𠮷二三𠮷四"; };
    Tap(node);
    PressKey(Key::Paste);
    EXPECT_EQ(field.GetText(), "一𠮷二三");
}

TEST_F(Typing, ACompositionShowsButCountsOnlyOnceCommitted) {
    field.SetText("小");
    Tap(node);
    Input::Current().Compose("ㄇㄠ");
    // Goes to the composition, so the committed 小 stays.
    PressKey(Key::Backspace);
    EXPECT_EQ(Shown(), "小ㄇㄠ");
    EXPECT_EQ(field.GetText(), "小");
    Type("貓");
    EXPECT_EQ(Shown(), "小貓");
}

TEST_F(Typing, KeysThatEditAreNoBackKey) {
    Tap(node);
    for (const Key key : {Key::Backspace, Key::Escape}) {
        PressKey(key);
        EXPECT_FALSE(Input::KeyReleased(key));
    }
    EXPECT_FALSE(field.IsEditing());

    Tap(node);
    // A field destroyed while it is edited must let go of the keys.
    node.Destroy();
    Frames();
    PressKey(Key::Escape);
    EXPECT_TRUE(Input::KeyReleased(Key::Escape));
}

}  // namespace
}  // namespace velvaro
