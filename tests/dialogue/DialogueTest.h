// A fixture with the game's dialogue engine, the shipped dialog and overlays, and one button to point at.
#pragma once

#include "dialogue/overlays/BriselBoxTip.h"
#include "dialogue/overlays/BriselClickThrough.h"
#include "dialogue/overlays/BriselHand.h"
#include "dialogue/overlays/BriselMask.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/dialogue/DialogueStage.h"
#include "support/engine/UiTest.h"

namespace velvaro {

class DialogueTest : public UiTest {
protected:
    static constexpr Vec2 kElsewhere{60, 900};

    DialogueTest() {
        button.OnClick.Connect(&button, [this] { ++clicks; });
        Frames();
    }

    // Puts up a fresh dialog and takes the script's first frame.
    void Play(std::string_view script) {
        system.Resume();
        system.RemoveDialog(true);
        system.SetupDialog(BriselSystem::kDefaultDialog, true, false);
        system.callback = [this](const std::string& tag, ResumeScript answer) {
            tags.push_back(tag);
            resume = std::move(answer);
        };
        system.buttonCallback = [this](const std::string& tag, const GiveButton& give) {
            tags.push_back(tag);
            give(button);
        };
        system.SetTextList(Split(script, '\n'), 0);
        Frames();
    }

    Node& Dialog() { return *Ref<Node>(system.GetSceneObject(BriselSystem::kDialogKey, true)); }
    std::string Shown() { return Dialog().Search("DialogContentText")->Require<Text>().GetText(); }
    static bool IsUp(const Component* overlay) { return overlay->IsActiveAndEnabled(); }

    BriselSystem& system = SetDialogueStage();
    // It covers x 238 to 338 and y 692 to 732, and its pivot is a corner.
    Button& button =
        MakeUi("{rect: {pivot: [0, 0], pos: [-50, 180], size: [100, 40]}, Image: {}, Button: {}}").Require<Button>();
    int clicks = 0;
    std::vector<std::string> tags;
    ResumeScript resume;
};

}  // namespace velvaro
