// A fixture with a screen stack and a dialog manager, as the cafe scene has them.
#pragma once

#include "engine/ui/Text.h"
#include "support/engine/UiTest.h"
#include "widgets/dialogs/DialogManager.h"
#include "widgets/stack/PushScene.h"

namespace velvaro {

class ScreensTest : public UiTest {
protected:
    ScreensTest() {
        Make(R"(
children:
  - {Canvas: {sortingOrder: 1}, PushScene: {}, children: [{name: Lock576, Lock576: {}}]}
  - {Canvas: {sortingOrder: 2}, DialogManager: {AlertMessageTransform: .}, children: [{name: Lock576, Lock576: {}}]}
)");
        Frames();
    }

    void Back() { PressKey(Key::Escape); }
    // Long enough for a load and an animation.
    void Settle() { Seconds(.35); }
    // Of every active text.
    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const Text* text : Scene().GetAllInChildren<Text>()) texts.push_back(text->GetText());
        return texts;
    }
    bool Sees(const std::string& text) { return std::ranges::count(Texts(), text) > 0; }

    Object watcher;
};

}  // namespace velvaro
