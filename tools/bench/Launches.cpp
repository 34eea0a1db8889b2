/*
 * Starts the benchmark's own program again as a child process and reads its figures back through a
 * pipe. The parent side puts up a virtual display where a role opens a window, runs the child and
 * looks up one name in what came back. The child side enters at RunRole, plays its role and prints
 * a name and a number. Both sides have to agree on the role words and the figure names.
 */
#include "tools/bench/Launches.h"

#include <SDL.h>
#include <fmt/format.h>
#include <signal.h>

#include <map>
#include <thread>

#include "app/Application.h"
#include "engine/audio/AudioOutput.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"
#include "platform/Window.h"
#include "tools/bench/Measure.h"

namespace velvaro::bench {
namespace {

using namespace std::chrono_literals;

constexpr int kLaunches = 5;
constexpr auto kLongestLogin = 60s;
constexpr auto kPlayBeforeMinimising = 5s;
constexpr auto kSettling = 2s;
constexpr auto kMinimised = 10s;

// Counted from the steady clock's epoch, which on Linux all processes share, so that a moment
// printed by a child can be set against one taken by its parent.
double MillisecondsOf(Instant instant) {
    return std::chrono::duration<double, std::milli>(instant.time_since_epoch()).count();
}

// Where the window opens, for as long as it lives. Frames and events take their real road there, as on a desktop.
class XServer {
public:
    // The shell prints its process id and then becomes Xvfb through exec, so the first number read
    // is the server's own id. Xvfb writes the display number it chose once it is ready, so the
    // read also waits for that.
    XServer()
        : _server(popen("echo $$; exec Xvfb -displayfd 1 -screen 0 800x1200x24 -nolisten tcp 2>/dev/null", "re")) {
        int number = 0;
        if (!_server || std::fscanf(_server, "%d %d", &_pid, &number) != 2)
            throw std::runtime_error("Xvfb did not start: the benchmark needs the package xvfb");
        if (const char* display = std::getenv("DISPLAY")) _outerDisplay = display;
        setenv("DISPLAY", fmt::format(":{}", number).c_str(), 1);
    }
    XServer(const XServer&) = delete;
    ~XServer() {
        // Xvfb does not end by itself, so without the signal pclose would wait on and on.
        kill(_pid, SIGTERM);
        pclose(_server);
        _outerDisplay ? setenv("DISPLAY", _outerDisplay->c_str(), 1) : unsetenv("DISPLAY");
    }

private:
    FILE* _server;
    std::optional<std::string> _outerDisplay;
    int _pid = 0;
};

// Starts this program again in a role, and gives what it printed, name by value.
std::map<std::string, double> RunAs(std::string_view role, const std::filesystem::path& dataFolder) {
    // The link is read here because within the shell it would lead to the shell. Through exec the
    // child takes the shell's place, and pclose gives the child's own status.
    const std::string command = fmt::format(
        "exec '{}' {} '{}'", std::filesystem::read_symlink("/proc/self/exe").string(), role, dataFolder.string());
    FILE* child = popen(command.c_str(), "re");
    if (!child) throw std::runtime_error(fmt::format("{} cannot be started", command));
    std::map<std::string, double> figures;
    char name[64];
    for (double value = 0; std::fscanf(child, "%63s %lf", name, &value) == 2;) figures[name] = value;
    if (pclose(child) != 0) throw std::runtime_error(fmt::format("the benchmark failed as {}", role));
    return figures;
}

double Figure(const std::map<std::string, double>& figures, const std::string& name) {
    const auto found = figures.find(name);
    if (found == figures.end()) throw std::runtime_error(fmt::format("no {} was reported", name));
    return found->second;
}

// As the game's own main does it.
struct Game {
    explicit Game(const std::filesystem::path& dataFolder) : application(time, dataFolder), window("Velvaro") {
        AudioOutput::Open();
    }

    void StepFor(std::chrono::steady_clock::duration duration) {
        for (const Instant end = Now() + duration; Now() < end;) window.Step();
    }

    // The application is built with the time source, so the time has to be declared before it.
    const TimeSource time;
    Application application;
    Window window;
};

void ShowFirstFrame(const std::filesystem::path& dataFolder) {
    Game game(dataFolder);
    game.window.Step();
    fmt::print("first_frame_at {:.3f}\n", MillisecondsOf(Now()));
}

// A window manager tells the window that it was minimised with this event, which the loop handles as it comes.
void BeMinimised(const std::filesystem::path& dataFolder) {
    Game game(dataFolder);
    const Instant deadline = Now() + kLongestLogin;
    while (Stage::Current().SceneName() != "GameScene") {
        if (Now() > deadline) throw std::runtime_error("the cafe did not open");
        game.window.Step();
    }
    game.StepFor(kPlayBeforeMinimising);
    SDL_Event minimised{};
    minimised.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED};
    SDL_PushEvent(&minimised);
    // The event is only queued above. These steps let the loop handle it before the measuring
    // starts.
    game.StepFor(kSettling);

    const double processor = ProcessorSeconds();
    const Instant start = Now();
    game.StepFor(kMinimised);
    const double seconds = MillisecondsSince(start) / 1000;
    if (!Engine::Instance()->IsPaused()) throw std::runtime_error("the game did not stay paused");
    // Half a second of processor time over ten seconds gives 5. Several busy threads can take it
    // past 100.
    fmt::print("paused_cpu_percent {:.3f}\n", (ProcessorSeconds() - processor) / seconds * 100);
}

void DrawNothing() {
    const VirtualTime time;
    const Engine engine(time);
    Renderer renderer;
    renderer.DrawFrame();
    renderer.Present();
    fmt::print("peak_mb {:.3f}\n", PeakResidentMb());
}

}  // namespace

double MeasureFirstFrame(const std::filesystem::path& workFolder) {
    const XServer display;
    std::vector<double> launches;
    for (int i = 0; i < kLaunches; ++i) {
        const Instant start = Now();
        // A folder for each launch keeps it from finding what an earlier one saved.
        const auto figures = RunAs("--launch", workFolder / fmt::format("launch{}", i));
        launches.push_back(Figure(figures, "first_frame_at") - MillisecondsOf(start));
    }
    fmt::print(stderr, "launches to the first frame: {:.0f} ms\n", fmt::join(launches, " ms, "));
    std::ranges::sort(launches);
    // Of five sorted launches this is index 2, the third, so one slow start does not move the
    // figure.
    return launches[launches.size() / 2];
}

double MeasureEmptyWindowPeak() {
    return Figure(RunAs("--empty", "."), "peak_mb");
}

double MeasurePausedProcessor(const std::filesystem::path& dataFolder) {
    const XServer display;
    return Figure(RunAs("--minimised", dataFolder), "paused_cpu_percent");
}

int RunRole(std::string_view role, const std::filesystem::path& dataFolder) {
    if (role == "--launch") {
        ShowFirstFrame(dataFolder);
    } else if (role == "--minimised") {
        BeMinimised(dataFolder);
    } else if (role == "--empty") {
        DrawNothing();
    } else {
        // RunAs turns this status into an exception.
        return 2;
    }
    return 0;
}

}  // namespace velvaro::bench
