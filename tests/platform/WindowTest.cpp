/*
 * Runs a Window on SDL's dummy driver and checks its size, the input it passes on, its frames and
 * its failure without a display. The fixture records what Input hands out; Send queues SDL events
 * and runs one Step, after which the tests read the record, the clock or the engine.
 */
#include "platform/Window.h"

#include <SDL.h>

#include <csignal>

#include "engine/render/Screen.h"
#include "engine/ui/Input.h"
#include "support/engine/EngineTest.h"

namespace velvaro {
namespace {

using Kind = InputEvent::Kind;

class WindowTest : public EngineTest {
protected:
    WindowTest() {
        // SDL picks its driver when video starts, so the variable is set before the window is
        // made.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        window.emplace("Test");
        Input::Current().OnEvent.Connect(&*window, [this](const InputEvent& event) { events.push_back(event); });
    }
    ~WindowTest() override { unsetenv("SDL_VIDEODRIVER"); }

    void Send(std::initializer_list<SDL_Event> all) {
        // SDL_PushEvent wants a pointer to a non-const event, hence the copy. All are queued
        // before the one Step.
        for (SDL_Event event : all) SDL_PushEvent(&event);
        window->Step();
    }

    std::optional<Window> window;
    std::vector<InputEvent> events;
};

TEST_F(WindowTest, IsPortraitAndFitsTheDesktop) {
    SDL_Rect desktop;
    SDL_GetDisplayUsableBounds(0, &desktop);
    EXPECT_LT(Screen::Size().y, desktop.h);
    EXPECT_NEAR(Screen::Size().x / Screen::Size().y, 9. / 16, .002);
}

TEST_F(WindowTest, PassesOnTheLeftButtonKeysAndText) {
    Send({{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}},
          {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 20}},
          {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_v}}},
          {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_v, .mod = KMOD_LCTRL}}},
          {.edit = {.type = SDL_TEXTEDITING, .text = "ㄇㄠ"}},
          {.text = {.type = SDL_TEXTINPUT, .text = "貓"}}});
    // The right button and the V without Ctrl are dropped, which leaves four of the six.
    ASSERT_EQ(events.size(), 4u);
    // SDL counts y from the top, the input event from the bottom, and the half aims at the pixel's
    // centre: 20 becomes the height less 20.5.
    EXPECT_EQ(events[0].position, Vec2(10.5f, Screen::Size().y - 20.5f));
    EXPECT_EQ(events[1].key, Key::Paste);
    EXPECT_EQ(events[2].kind, Kind::Composition);
    EXPECT_EQ(events[3].text, "貓");
}

TEST_F(WindowTest, GivesEachFingerTheLowestFreePointer) {
    const auto finger = [](Uint32 type, SDL_FingerID id) {
        return SDL_Event{.tfinger = {.type = type, .fingerId = id}};
    };
    Send({finger(SDL_FINGERDOWN, 70), finger(SDL_FINGERDOWN, 80), finger(SDL_FINGERUP, 70), finger(SDL_FINGERDOWN, 90),
          finger(SDL_FINGERUP, 80)});
    std::vector<int> pointers;
    for (const InputEvent& event : events) pointers.push_back(event.pointer);
    // 70 takes 0 and 80 takes 1; lifting 70 reports 0 and frees it for 90, and lifting 80 still
    // reports 1.
    EXPECT_THAT(pointers, testing::ElementsAre(0, 1, 0, 0, 1));
}

TEST_F(WindowTest, TakesNoFrameWhileMinimisedButStillQuitsOnASignal) {
    const SDL_Event minimise{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
    Send({minimise});
    EXPECT_EQ(Clock::Frame(), 0);
    Send({{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}}});
    EXPECT_EQ(Clock::Frame(), 1);

    Send({minimise});
    std::raise(SIGTERM);
    // The window is still minimised, so the signal has to be noticed in a Step that takes no
    // frame.
    window->Step();
    EXPECT_TRUE(engine->IsQuitRequested());
}

TEST_F(WindowTest, SaysSoWhenThereIsNoDisplay) {
    window.reset();
    setenv("SDL_VIDEODRIVER", "absent", 1);
    EXPECT_THAT([] { Window("Test"); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no display")));
}

}  // namespace
}  // namespace velvaro
