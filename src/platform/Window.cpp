/*
 * Opens the game's SDL window and drives the engine from it. Step drains SDL's queue through
 * Handle, which turns events into calls on Input or into a pause, resume or quit of the Engine;
 * then it runs a frame, presents it and waits for the next. SDL counts window units from the top,
 * the engine counts pixels from the bottom, so positions are converted on the way in by ToPixels
 * and HandleTouch and on the way out by StartTextInput. MeasureScreen has to run after each change
 * of size, since these conversions rest on its results.
 */
#include "platform/Window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <thread>

#include "engine/Engine.h"
#include "engine/render/Screen.h"
#include "engine/text/Font.h"
#include "engine/ui/Input.h"

namespace velvaro {
namespace {

// Whole nanoseconds: 16,666,666, a hair less than a sixtieth of a second.
constexpr auto kFramePeriod = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;
// A signal that another thread takes does not end the wait for an event.
constexpr int kPausedWakeMilliseconds = 250;
// Leaves room for the title bar.
constexpr float kShareOfDesktop = .9f;
constexpr Vec2 kSmallestSize = Screen::kDesignSize / 4.f;

// Without a display SDL settles for a driver that shows nothing; that will do only when it was asked for.
bool HasDisplay() {
    // Needs a started video subsystem: before that SDL returns null here, which a string_view
    // cannot take.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

// Returns a hidden window. The caller then owes one SDL_DestroyWindow and one SDL_QuitSubSystem,
// which Closer pays; on failure the subsystem is already released here.
SDL_Window* Open(const std::string& title) {
    // Otherwise a finger would come twice, as a touch and as a made-up mouse press.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Long compositions then come whole, as SDL_TEXTEDITING_EXT, with a string that the receiver
    // has to free.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    // SDL holds the screen saver off by default; here it stays allowed until KeepScreenAwake.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const bool named = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
    const bool started = named && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    std::string problem = "there is no display";
    if (started && HasDisplay()) {
        // These values stand if the display's bounds cannot be read.
        SDL_Rect desktop{0, 0, ToInt(Screen::kDesignSize.x), ToInt(Screen::kDesignSize.y)};
        SDL_GetDisplayUsableBounds(0, &desktop);
        // How often the design fits on each axis; the smaller share keeps its proportions. A
        // design of 1000 by 2000 on a desktop of 1920 by 1000 gives 1.728 and .45, so a window of
        // 450 by 900.
        const Vec2 room = Vec2{desktop.w, desktop.h} * kShareOfDesktop / Screen::kDesignSize;
        const Vec2 size = glm::round(Screen::kDesignSize * std::min(room.x, room.y));
        SDL_Window* window =
            SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ToInt(size.x),
                             ToInt(size.y), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
        if (window) return window;
        // Copied into the string now, as shutting the subsystem down may change SDL's own message.
        problem = SDL_GetError();
    }
    if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(fmt::format("The window cannot be opened: {}.", problem));
}

// Keys without a meaning here give nothing. Typed characters do not pass through here but come as
// SDL_TEXTINPUT.
std::optional<Key> KeyOf(const SDL_Keysym& key) {
    switch (key.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_b: return Key::B;
        case SDLK_n: return Key::N;
        case SDLK_v: return key.mod & KMOD_CTRL ? std::optional(Key::Paste) : std::nullopt;
        case SDLK_INSERT: return key.mod & KMOD_SHIFT ? std::optional(Key::Paste) : std::nullopt;
        default: return std::nullopt;
    }
}

// Takes over a string that SDL allocated and frees it once the copy is made. Null becomes an empty
// string.
std::string Take(char* text) {
    const std::unique_ptr<char, decltype(&SDL_free)> owned(text, SDL_free);
    return text ? text : "";
}

}  // namespace

void Window::Closer::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const std::string& title) {
    // Comes first, so that if it throws no window has appeared yet.
    Font::Current();
    _window.reset(Open(title));
    _renderer.emplace(*_window);
    SDL_SetWindowMinimumSize(_window.get(), ToInt(kSmallestSize.x), ToInt(kSmallestSize.y));
    SDL_ShowWindow(_window.get());
    MeasureScreen();

    Input& input = Input::Current();
    // On a desktop SDL starts with text input on; it should run only while a field asks for it.
    SDL_StopTextInput();
    input.readClipboard = [] { return Take(SDL_GetClipboardText()); };
    input.OnTextInputStart.Connect(this, &Window::StartTextInput);
    input.OnTextInputStop.Connect(this, SDL_StopTextInput);
    // The frame is drawn in the engine's Draw phase, and Step presents it afterwards.
    Engine::Instance()->On(Phase::Draw).Connect(this, [this] { _renderer->DrawFrame(Renderer::Unready::Hold); });
}

// Members end in reverse order, so the renderer goes before the window that it was made for.
Window::~Window() = default;

void Window::KeepScreenAwake() {
    SDL_DisableScreenSaver();
}

void Window::RunUntilQuit() {
    while (!Engine::Instance()->IsQuitRequested()) Step();
}

void Window::Step() {
    Engine& engine = *Engine::Instance();
    // With a null event the wait leaves the event in the queue, for the loop below to handle.
    if (engine.IsPaused()) SDL_WaitEventTimeout(nullptr, kPausedWakeMilliseconds);
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    // Asked again, because the events just handled may have paused, resumed or ended the game.
    if (engine.IsPaused() || engine.IsQuitRequested()) return;
    engine.Frame(true);
    _renderer->Present();
    WaitForNextFrame();
}

void Window::Handle(const SDL_Event& event) {
    Engine& engine = *Engine::Instance();
    Input& input = Input::Current();
    switch (event.type) {
        case SDL_QUIT: return engine.RequestQuit();
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED: return engine.SetPaused(true);
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_FOCUS_GAINED: return engine.SetPaused(false);
                // A move to another display can change the pixels per unit even if the size in
                // units stays.
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_DISPLAY_CHANGED: return MeasureScreen();
            }
            return;
        case SDL_MOUSEMOTION:
            // Kept without a button held too, since wheel events take their position from here.
            _mouse = ToPixels(event.motion.x, event.motion.y);
            if (event.motion.state & SDL_BUTTON_LMASK) input.PointerMove(_mouse);
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            _mouse = ToPixels(event.button.x, event.button.y);
            return event.type == SDL_MOUSEBUTTONDOWN ? input.PointerDown(_mouse) : input.PointerUp(_mouse);
        case SDL_MOUSEWHEEL: return input.Wheel(_mouse, {event.wheel.preciseX, event.wheel.preciseY});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleTouch(event);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const auto key = KeyOf(event.key.keysym))
                event.type == SDL_KEYDOWN ? input.KeyDown(*key) : input.KeyUp(*key);
            return;
        case SDL_TEXTINPUT: return input.Type(event.text.text);
        case SDL_TEXTEDITING: return input.Compose(event.edit.text);
        case SDL_TEXTEDITING_EXT: return input.Compose(Take(event.editExt.text));
    }
}

// Gives each finger a small pointer number, its index in _fingers, for as long as it touches. With
// fingers 7 and 9 down as 0 and 1, lifting 7 frees 0; finger 12 then becomes 0, while 9 stays 1.
void Window::HandleTouch(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    auto finger = std::ranges::find(_fingers, std::optional<int64_t>(touch.fingerId));
    if (finger == _fingers.end()) {
        // A move or a lift without a known start is dropped.
        if (event.type != SDL_FINGERDOWN) return;
        finger = std::ranges::find(_fingers, std::optional<int64_t>());
        if (finger == _fingers.end()) finger = _fingers.emplace(finger);
        *finger = touch.fingerId;
    }

    Input& input = Input::Current();
    const int pointer = static_cast<int>(finger - _fingers.begin());
    // SDL gives touches as shares of the window from the top: (.5, .25) on 1000 by 2000 pixels
    // becomes (500, 1500).
    const Vec2 position = Vec2{touch.x, 1 - touch.y} * Screen::Size();
    if (event.type == SDL_FINGERDOWN) {
        input.PointerDown(position, pointer);
    } else if (event.type == SDL_FINGERMOTION) {
        input.PointerMove(position, pointer);
    } else {
        input.PointerUp(position, pointer);
        // Only after PointerUp, which still needs the number.
        finger->reset();
    }
}

void Window::MeasureScreen() {
    glm::ivec2 units, pixels;
    SDL_GetWindowSize(_window.get(), &units.x, &units.y);
    SDL_GetWindowSizeInPixels(_window.get(), &pixels.x, &pixels.y);
    // On a high-density display a window of 800 units may have 1600 pixels, which gives 2.
    _pixelsPerUnit = Vec2(pixels) / Vec2(units);
    Screen::SetSize(pixels);
}

Vec2 Window::ToPixels(int x, int y) const {
    // The half aims at the middle of the unit. With 2 pixels per unit and a height of 1200, (10,
    // 20) becomes (21, 41) from the top, then (21, 1159).
    const Vec2 fromTop = (Vec2{x, y} + .5f) * _pixelsPerUnit;
    return {fromTop.x, Screen::Size().y - fromTop.y};
}

void Window::StartTextInput(Rect field) {
    // The field's top edge is its max.y, which becomes the y of SDL's upper left corner. At 2
    // pixels per unit and a height of 1200, a field from (100, 200) to (500, 260) gives (50, 470),
    // sized 200 by 30.
    const glm::ivec2 corner = Vec2{field.min.x, Screen::Size().y - field.max.y} / _pixelsPerUnit;
    const glm::ivec2 size = field.Size() / _pixelsPerUnit;
    const SDL_Rect area{corner.x, corner.y, size.x, size.y};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&area);
}

// On a display of 60 Hz presenting has already waited. Lost time is not made up for.
void Window::WaitForNextFrame() {
    // A deadline already past becomes now, so a late frame does not sleep and the next period
    // counts from it. The first call, with the clock's epoch as its deadline, does not sleep
    // either.
    _nextFrame = std::max(_nextFrame + kFramePeriod, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(_nextFrame);
}

}  // namespace velvaro
