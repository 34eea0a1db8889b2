#include "dialogue/Tutorial.h"

#include "data/DataModal.h"
#include "dialogue/overlays/BriselBoxTip.h"
#include "dialogue/overlays/BriselClickThrough.h"
#include "dialogue/overlays/BriselHand.h"
#include "engine/core/Log.h"

namespace velvaro::Tutorial {
namespace {

// Nobody would answer the script any more, and the blocker would stay for good.
Task<> EndWith(Ref<const Object> owner) {
    co_await WaitUntil([&owner] { return !owner; });
    End();
}

}  // namespace

BriselSystem* Start(const Object& owner, std::string_view script, NextButton nextButton) {
    BriselSystem& system = BriselManager::Default();
    if (system.HasDialog()) End();
    system.ReadTextFromResource(fmt::format("BriselSystemTxt/{}", script), 0);
    if (system.IsCompleted()) {
        Log::Error("The tutorial {} ends before it starts: its script cannot be loaded", script);
        return nullptr;
    }

    for (const char* name : {"storename", "StoreName"})
        system.SetVariable(name, DataModal::Instance().ProfileData().StoreName());
    system.SetupDialog(BriselSystem::kDefaultDialog, true, nextButton == NextButton::Shown);
    system.Run(EndWith(&owner));
    return &system;
}

void End() {
    BriselSystem& system = BriselManager::Default();
    system.Resume();
    system.RemoveDialog(true);
    if (BriselClickThrough* blocker = BriselClickThrough::Instance()) blocker->Close();
    if (BriselHand* hand = BriselHand::Instance()) hand->Hide();
    if (BriselBoxTip* frame = BriselBoxTip::Instance()) frame->RemoveRect();
}

}  // namespace velvaro::Tutorial
