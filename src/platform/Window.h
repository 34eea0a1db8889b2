// The game's window. It gives the engine its input and its screen size, shows its frames and sets their pace.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Renderer.h"

union SDL_Event;

namespace velvaro {

class Window : public Object {
public:
    // Needs an Engine, and must end before it. Throws, with one line for the player, without a display or the font.
    explicit Window(const std::string& title);
    ~Window() override;

    // From now on the screen saver stays off. Without a window it does nothing.
    static void KeepScreenAwake();

    // Takes frames until the engine is asked to quit, which closing the window, SIGINT and SIGTERM do.
    void RunUntilQuit();
    // One turn of that loop: the events that have come, then a frame. While minimised, it sleeps instead.
    void Step();

private:
    struct Closer {
        void operator()(SDL_Window* window) const;
    };

    void Handle(const SDL_Event& event);
    void HandleTouch(const SDL_Event& event);
    void MeasureScreen();
    // From the window's own units, which count from the upper left.
    Vec2 ToPixels(int x, int y) const;
    void StartTextInput(Rect field);
    void WaitForNextFrame();

    std::unique_ptr<SDL_Window, Closer> _window;
    std::optional<Renderer> _renderer;
    Vec2 _pixelsPerUnit{1};
    Vec2 _mouse{};
    // By pointer number; a free number is empty.
    std::vector<std::optional<int64_t>> _fingers;
    std::chrono::steady_clock::time_point _nextFrame;
};

}  // namespace velvaro
