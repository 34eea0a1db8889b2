// How the driver gets through the first-play tutorial.
#include "data/DataModal.h"
#include "dialogue/BriselManager.h"
#include "engine/scene/Stage.h"
#include "tools/drive/Driver.h"

namespace velvaro {

bool Driver::IsInFirstPlay() const {
    RequireRunning();
    // The profile is read only once the cafe's scene is up; any other scene counts as first play.
    return Stage::Current().SceneName() != "GameScene" || DataModal::Instance().ProfileData().Newbie();
}

Driver& Driver::TakeFirstPlayStep() {
    const Vec2 middle = Screen::Column().Center();
    const Vec2 stroke = Screen::Column().Size() * .3f;
    // Used as Until's condition although it acts: false means that nothing could be done yet, and
    // Until plays a frame and asks again; true ends the wait after exactly one step. The order of
    // the branches decides when several things show at once, with waiting dialogue first.
    const auto act = [&] {
        if (Find("DefaultDialog") && BriselManager::Default().IsWaitingForNext()) {
            ReadOn();
        } else if (Find("BriselHand")) {
            TapAt(CenterOf("BriselHand"));
        } else if (Find("SwipeHint")) {
            Drag(middle, middle + Vec2(stroke.x, 0));
        } else if (CanTap("StoreNameField")) {
            Tap("StoreNameField").Type(kStoreName).Tap("StoreNameButton");
        } else if (Find("RibbonHint")) {
            // Both ends are worked out before the pointer goes down, so the stroke keeps its
            // course even if the node moves along. It is 30% of the column's height.
            Drag(CenterOf("Scissors"), CenterOf("Scissors") + Vec2(0, stroke.y));
        } else {
            constexpr std::array kButtons{"SkipFilmButton", "CleanButton", "點一下繼續"};
            const auto button = std::ranges::find_if(kButtons, [this](const char* name) { return CanTap(name); });
            if (button == kButtons.end()) return false;
            Tap(*button);
        }
        return true;
    };
    return Until(act, 30, "the tutorial's next step");
}

Driver& Driver::PlayFirstTutorial() {
    constexpr int kMostSteps = 100;
    for (int step = 0; IsInFirstPlay(); ++step) {
        // Reached only if 100 steps were taken and the tutorial still goes on, which keeps a step
        // that repeats without effect from looping forever.
        if (step == kMostSteps) throw std::runtime_error("the first-play tutorial does not end");
        TakeFirstPlayStep();
    }
    return Until([this] { return CanTap("MissionCardButton"); }, 5, "the mission card");
}

Driver& Driver::OpenTheCafe() {
    Until([] { return Stage::Current().SceneName() == "GameScene"; }, 60, "the cafe to open");
    return IsInFirstPlay() ? PlayFirstTutorial() : *this;
}

}  // namespace velvaro
