// Plays the real application without hands, on a virtual clock. All it does goes through the game's own input, and
// what it cannot do it reports by throwing. Points are screen pixels from the lower left.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Application.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"

namespace velvaro {

class Renderer;

class Driver {
public:
    static constexpr double kFrameSeconds = 1. / 60;
    static constexpr std::string_view kStoreName = "呼嚕小館";

    struct Options {
        std::filesystem::path dataFolder;
        uint64_t seed = 1;
        Vec2 size = Screen::kDesignSize;
        int64_t unixSeconds = VirtualTime::kDefaultStart;
    };

    explicit Driver(Options options);
    ~Driver();

    Driver& Frames(int count);
    Driver& Wait(double seconds) { return Frames(RoundToInt(seconds / kFrameSeconds)); }
    // Until a text that holds this one is shown.
    Driver& Until(std::string_view text, double patience = 120);
    Driver& Until(const std::function<bool()>& condition, double patience = 120,
                  std::string_view what = "the condition");

    // Taps a text or a node (see Sight::Candidates), waiting a little for it to come to rest within reach, and then
    // gives the game as long as a screen takes to open.
    Driver& Tap(std::string_view target, double patience = 5);
    Driver& TapAt(Vec2 point);
    Driver& Drag(Vec2 from, Vec2 to, double seconds = .3);
    // Into the field being edited. A line feed is the enter key and \b is backspace.
    Driver& Type(std::string_view text);
    Driver& Back();
    // Taps through a script's text, until the script has ended or waits for something else.
    Driver& ReadOn();

    // From wherever a new player is to the open mission card, skipping the film and naming the store kStoreName.
    Driver& PlayFirstTutorial();
    // Waits for the next thing that this tutorial asks for, and does it.
    Driver& TakeFirstPlayStep();
    // Also true while the first scene shows.
    bool IsInFirstPlay() const;
    // Waits for the cafe's scene, and plays the first-play tutorial if the player is still in it.
    Driver& OpenTheCafe();

    Driver& Pause();
    Driver& Resume();
    // Moves the wall clock, and nothing else.
    Driver& Away(double seconds);
    Driver& Quit();
    Driver& Relaunch();
    // That of the next launch.
    uint64_t Seed() const { return _options.seed; }
    // False once the game has quit, by itself or not.
    bool IsRunning() const { return _application.has_value(); }

    std::vector<std::string> Texts() const;
    bool Sees(std::string_view text) const;
    // The best match, whether within reach or not; null when there is none.
    Node* Find(std::string_view target) const;
    std::optional<Vec2> TapPoint(std::string_view target) const;
    bool CanTap(std::string_view target) const { return TapPoint(target).has_value(); }
    // The middle of a target, covered or not.
    Vec2 CenterOf(std::string_view target) const;
    Driver& Shot(const std::filesystem::path& file);
    Renderer& GetRenderer();

    // Throws once the game has quit.
    Engine& GetEngine();
    // How a frame is taken, for whoever wants to draw or time it.
    std::function<void(Engine&)> takeFrame = [](Engine& engine) { engine.Frame(false); };

private:
    void RequireRunning() const;
    void AwaitServer();
    void Frame();

    Options _options;
    VirtualTime _time;
    std::optional<Application> _application;
    std::unique_ptr<Renderer> _renderer;
    bool _answerOverdue = false;
};

}  // namespace velvaro
