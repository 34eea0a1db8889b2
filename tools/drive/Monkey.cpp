#include "tools/drive/Monkey.h"

#include "cafe/tables/HintUIButton.h"
#include "cafe/tables/TableManager.h"
#include "dialogue/BriselManager.h"
#include "engine/core/Strings.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "platform/StoredSettings.h"
#include "tools/drive/Sight.h"

namespace velvaro {
namespace {

constexpr std::array kTexts{"喵",          "呼嚕小館",
                            "a",           " ",
                            "😺🐟",        "'; DROP TABLE settings; --",
                            "%s%n{}{0}",   "\n",
                            "\b",          "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十",
                            "\b\b\b\b\b\b"};
constexpr std::array kKeys{Key::Escape, Key::Backspace, Key::Delete, Key::Enter,
                           Key::Left,   Key::Right,     Key::Home,   Key::End};

// The developer's controls are no part of play.
bool IsForDevelopers(const Node* node) {
    for (; node; node = node->Parent()) {
        if (node->Name().starts_with("Debug")) return true;
        for (const auto& component : node->Components()) {
            const ComponentType* type = ComponentType::Of(*component);
            if (type && type->Name() == "DebugOnly") return true;
        }
    }
    return false;
}

// What a player taps to leave whatever covers the main screen.
constexpr std::array kWaysOut{"StayButton", "ShowUIButton", "點一下繼續", "收下"};

bool IsOnMainScreen(const Driver& driver) {
    return !driver.IsInFirstPlay() && driver.CanTap("SettingButton") && driver.CanTap("FacilityButton");
}

}  // namespace

void Monkey::Play(int actions) {
    for (int action = 0; action < actions; ++action) {
        Act();
        // As the game's window draws, at moments far apart or close together.
        if (_driver.IsRunning() && Chance(.5)) _driver.GetRenderer().DrawFrame(Renderer::Unready::Hold);
    }
    FindTheWayBack();
}

void Monkey::Act() {
    if (!_driver.IsRunning()) {
        _driver.Relaunch();
        return;
    }
    const double roll = Uniform(0, 100);
    if (roll < 35) {
        TapSomething();
    } else if (roll < 55) {
        if (const Vec2 point = AnyPoint(); !IsForDevelopers(EventSystem::Raycast(point))) _driver.TapAt(point);
    } else if (roll < 65) {
        const Vec2 from = AnyPoint();
        if (!IsForDevelopers(EventSystem::Raycast(from))) _driver.Drag(from, AnyPoint(), Uniform(.02, 1));
    } else if (roll < 73) {
        _driver.Back();
    } else if (roll < 79) {
        Type();
    } else if (roll < 94) {
        _driver.Wait(Uniform(0, 3));
    } else if (roll < 95) {
        _driver.Wait(Uniform(10, 120));
    } else if (roll < 97) {
        _driver.Pause().Wait(Uniform(0, 600)).Resume();
    } else if (roll < 99) {
        // Mostly forward, now and then a clock set back.
        _driver.Away(Chance(.2) ? -Uniform(0, 86400) : std::exp(Uniform(0, std::log(3 * 86400.))));
    } else {
        _driver.Relaunch();
    }
}

void Monkey::TapSomething() {
    std::vector<Node*> nodes = Sight::Tappables();
    std::erase_if(nodes, IsForDevelopers);
    if (nodes.empty()) return;
    if (const auto point = Sight::TapPoint(*Pick(nodes))) _driver.TapAt(*point);
}

void Monkey::Type() {
    if (Input::Current().IsTextInputActive() && Chance(.7)) {
        _driver.Type(Pick(kTexts));
    } else {
        const Key key = Pick(kKeys);
        Input::Current().KeyDown(key);
        Input::Current().KeyUp(key);
        _driver.Frames(1);
    }
}

Vec2 Monkey::AnyPoint() {
    const Rect column = Screen::Column();
    return column.min + column.Size() * Vec2(Uniform(0, 1), Uniform(0, 1));
}

// Gives up after this many steps that did not reach the main screen, or this many seconds there without a bill.
void Monkey::FindTheWayBack() {
    constexpr int kMostStepsBack = 60;
    constexpr int kMostSecondsServing = 600;
    const int bills = StoredSettings::GetInt(TableManager::PREFS_KEY_BILL_SERIAL);
    for (int stepsBack = 0, secondsServing = 0;;) {
        if (!_driver.IsRunning()) _driver.Relaunch();
        _driver.OpenTheCafe();
        if (!IsOnMainScreen(_driver)) {
            if (++stepsBack > kMostStepsBack) Fail("no way back to the main screen");
            StepBack();
        } else if (StoredSettings::GetInt(TableManager::PREFS_KEY_BILL_SERIAL) != bills) {
            return;
        } else {
            if (++secondsServing > kMostSecondsServing) Fail("the cafe serves no more");
            stepsBack = 0;
            HelpServe(secondsServing);
        }
    }
}

void Monkey::StepBack() {
    if (_driver.Find("DefaultDialog") && BriselManager::Default().IsWaitingForNext()) {
        _driver.ReadOn();
    } else if (_driver.Find("BriselHand")) {
        _driver.TapAt(_driver.CenterOf("BriselHand")).Wait(.5);
    } else if (_driver.Find("HandAndArrow")) {
        // The merge board's first lesson: a hand that slides one cell, 90 of the design's pixels, to the right.
        const Vec2 hand = _driver.CenterOf("HandAndArrow");
        _driver.Drag(hand, hand + Vec2(90 * Screen::Scale(), 0)).Wait(.5);
    } else if (_driver.Find("NameDoneButton") && TapIfReachable("NameField")) {
        // A name that is too long or empty keeps the field open.
        if (Input::Current().IsTextInputActive()) _driver.Type(std::string(40, '\b') + "小花\n");
    } else if (!std::ranges::any_of(kWaysOut, [this](auto name) { return TapIfReachable(name); })) {
        _driver.Back().Wait(.5);
    }
}

// As a player would help: by tapping the hints over the tables and in the kitchen, looking in on each by turns.
void Monkey::HelpServe(int second) {
    constexpr std::array kAreas{"大廳", "廚房"};
    std::vector<Node*> hints = Sight::Tappables();
    std::erase_if(hints, [](Node* node) { return !node->Get<HintUIButton>() || !Sight::TapPoint(*node); });
    if (!hints.empty()) {
        _driver.TapAt(*Sight::TapPoint(*hints.front()));
    } else if (!TapIfReachable("收下") && second % 15 == 0) {
        if (!_driver.CanTap(kAreas[0])) TapIfReachable("場景");
        TapIfReachable(kAreas[second / 15 % kAreas.size()]);
    }
    _driver.Wait(1);
}

// Something may open over the target meanwhile, as it may for a player.
bool Monkey::TapIfReachable(std::string_view target) {
    const auto point = _driver.TapPoint(target);
    if (point) _driver.TapAt(*point).Wait(.35);
    return point.has_value();
}

void Monkey::Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}; shown: {}", what, Join(_driver.Texts(), " | ")));
}

}  // namespace velvaro
