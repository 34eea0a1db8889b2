/*
 * Lets the script hand control to the game and wait for the player. PauseFor pauses the system and
 * gives its step a resume function. The hook set on the system receives a tag and, for the hand
 * and box commands, a GiveRect. Calling that with a target sets up the overlays, which get a
 * callback that calls resume. When the script gives coordinates instead of a tag, the command
 * calls the GiveRect itself.
 */
#include "dialogue/overlays/BriselBoxTip.h"
#include "dialogue/overlays/BriselClickThrough.h"
#include "dialogue/overlays/BriselHand.h"
#include "dialogue/overlays/BriselMask.h"
#include "dialogue/script/Vocabulary.h"
#include "engine/ui/Button.h"

namespace velvaro::Vocabulary {
namespace {

constexpr float kBlockerPadding = 5;
constexpr float kMaskMargin = 5;
constexpr float kDefaultDelay = 2;

[[noreturn]] void RefuseCount(std::string_view command, const Parameters& parameters) {
    throw std::runtime_error(fmt::format("[{}] params count error, {}", command, parameters.Size()));
}

// Pauses the script for a step that will resume it; one that fails must not leave it paused.
void PauseFor(BriselSystem& system, const std::function<void(const ResumeScript&)>& step) {
    const ResumeScript resume = system.Pause();
    try {
        step(resume);
    } catch (const std::exception&) {
        resume();
        throw;
    }
}

// A copy, as a hook that ends the script is cleared while it runs.
template <class Hook>
Hook Require(const Hook& hook, std::string_view name) {
    // Thrown inside a PauseFor step, this also gets the script resumed.
    if (!hook) throw std::runtime_error(fmt::format("{} is null", name));
    return hook;
}

void RemoveHighlight() {
    BriselMask::Instance()->RemoveMask();
    BriselBoxTip::Instance()->RemoveRect();
}

GiveRect PointAt(const ResumeScript& resume) {
    // Both lambdas hold their own copy of resume, as the hook may call the outer one after the
    // step has returned, and the tap comes later still.
    return [resume](const BriselTarget& target) {
        const auto onTap = [resume] {
            resume();
            BriselHand::Instance()->Hide();
        };
        BriselHand::Instance()->SetPosition(target);
        BriselClickThrough::Instance()->SetRect(target, onTap, kBlockerPadding, false);
    };
}

GiveRect Highlight(const ResumeScript& resume, float delay) {
    return [resume, delay](const BriselTarget& target) {
        const auto onDone = [resume, delay] {
            resume();
            // With a delay of 0 or less the highlight is left in place, and boxTip_hide can take
            // it away.
            if (delay > 0) RemoveHighlight();
        };
        BriselMask::Instance()->SetMask(target, kMaskMargin);
        BriselBoxTip::Instance()->SetRect(target, onDone, delay);
    };
}

float DelayAt(const Parameters& parameters, size_t index) {
    // Only a missing delay becomes 2; one that is there but is not a number throws in Decimal.
    return index < parameters.Size() ? parameters.Decimal(index) : kDefaultDelay;
}

Task<> CmdFunc_callback(BriselSystem& system, Parameters parameters) {
    const std::string tag(Trim(parameters.OptionalText(0)));
    // A missing tag reaches the hook as an empty text.
    co_return PauseFor(system, [&](const ResumeScript& resume) { Require(system.callback, "callback")(tag, resume); });
}

Task<> CmdFunc_hand(BriselSystem& system, Parameters parameters) {
    if (parameters.Size() == 0) RefuseCount("hand", parameters);
    co_return PauseFor(system, [&](const ResumeScript& resume) {
        Require(system.buttonCallback, "buttonCallback")(parameters.Text(0), PointAt(resume));
    });
}

Task<> CmdFunc_hand_rect(BriselSystem& system, Parameters parameters) {
    // One parameter is a tag and four are a rectangle, so 0, 2 and 3 are refused.
    if (parameters.Size() != 1 && parameters.Size() < 4) RefuseCount("hand_rect", parameters);
    co_return PauseFor(system, [&](const ResumeScript& resume) {
        const GiveRect give = PointAt(resume);
        if (parameters.Size() == 1) return Require(system.rectCallback, "rectCallback")(parameters.Text(0), give);
        // Position first, then size. This target is a fixed place and follows no control.
        give({{parameters.Decimal(0), parameters.Decimal(1)}, {parameters.Decimal(2), parameters.Decimal(3)}});
    });
}

Task<> CmdFunc_boxTip(BriselSystem& system, Parameters parameters) {
    if (parameters.Size() == 0) RefuseCount("boxTip", parameters);
    co_return PauseFor(system, [&](const ResumeScript& resume) {
        Require(system.buttonCallback, "buttonCallback")(parameters.Text(0), Highlight(resume, DelayAt(parameters, 1)));
    });
}

Task<> CmdFunc_boxTip_rect(BriselSystem& system, Parameters parameters) {
    if (parameters.Size() == 0) RefuseCount("boxTip_rect", parameters);
    // Fewer than four mean a tag, with the delay second: menu,3 has a delay of 3. Four or more
    // mean a rectangle, with the delay fifth: 100,200,50,40 gets the default of 2.
    const bool byTag = parameters.Size() < 4;
    co_return PauseFor(system, [&](const ResumeScript& resume) {
        const GiveRect give = Highlight(resume, DelayAt(parameters, byTag ? 1 : 4));
        if (byTag) return Require(system.rectCallback, "rectCallback")(parameters.Text(0), give);
        give({Vec2(parameters.Whole(0), parameters.Whole(1)), Vec2(parameters.Whole(2), parameters.Whole(3))});
    });
}

Task<> CmdFunc_boxTip_hide(BriselSystem&, Parameters) {
    co_return RemoveHighlight();
}

Task<> CmdFunc_button_active(BriselSystem& system, Parameters parameters) {
    // No parameter, or 0 with or without blanks around it, hides the button. Other text shows it,
    // even the word false.
    const bool show = parameters.Size() > 0 && Trim(parameters.Text(0)) != "0";
    co_return Require(system.nextButton, "nextButton")->GetNode().SetActive(show);
}

}  // namespace

void RegisterHookCommands(BriselSystem& system) {
    using enum BriselSystem::Line;
    // These are GoesOn because PauseFor, not the line, holds the script where a wait is needed.
    system.RegisterCommand("callback", CmdFunc_callback, GoesOn);
    system.RegisterCommand("hand", CmdFunc_hand, GoesOn);
    system.RegisterCommand("hand_rect", CmdFunc_hand_rect, GoesOn);
    system.RegisterCommand("boxTip", CmdFunc_boxTip, GoesOn);
    system.RegisterCommand("boxTip_rect", CmdFunc_boxTip_rect, GoesOn);
    system.RegisterCommand("boxTip_hide", CmdFunc_boxTip_hide, GoesOn);
    system.RegisterCommand("button_active", CmdFunc_button_active, GoesOn);
}

}  // namespace velvaro::Vocabulary
