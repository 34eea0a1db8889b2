#include "tools/bench/CafeBench.h"

#include <fmt/format.h>

#include <thread>

#include "cafe/GameManager.h"
#include "cafe/street/CustomerPartyQueueManager.h"
#include "engine/render/Frame.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Stage.h"

namespace velvaro::bench {
namespace {

constexpr double kHour = 3600;
constexpr double kSettling = 120;
constexpr double kLogicSeconds = 120;
constexpr double kPaintedSeconds = 30;
constexpr int kComparedFrames = 600;
constexpr auto kFramePeriod = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;
// From the tap to well past the opening animation and the asynchronous load before it.
constexpr double kOpening = 1;
// Every screen and dialog that the main screen opens, and those that open from them in turn: the wardrobe behind its
// cat, a position's cat picker and a story's chapter. The survey shows in a program of its own.
const std::vector<std::vector<const char*>> kScreenPaths{
    {"FacilityButton"},
    {"MenuButton"},
    {"EmployeeButton", "Waiter_1"},
    {"ClosetButton", "Cat1"},
    {"ResearchButton"},
    {"SynthesisButton"},
    {"GachaButton"},
    {"StoryButton", "Chapter_1"},
    {"CollectionButton"},
    {"ReviewButton"},
    {"StarRatingButton"},
    {"MissionButton"},
    {"SettingButton"},
    {"MoneyButton"},
};

}  // namespace

CafeBench::CafeBench(const std::filesystem::path& dataFolder) : _driver({.dataFolder = dataFolder}) {
    _driver.takeFrame = [this](Engine& engine) { TakeFrame(engine); };
    Engine& engine = _driver.GetEngine();
    engine.On(Phase::Draw).Connect(&engine, [this] { Draw(); });
    _driver.Until([] { return Stage::Current().SceneName() == "GameScene"; }, 30, "the cafe");
    _driver.Wait(1).Tap("場景").Tap("大廳");
    _queuesKeptFull = true;
    Play(Drawing::None, kSettling);
    Play(Drawing::Rendered, 1);
}

void CafeBench::TakeFrame(Engine& engine) {
    KeepQueuesFull();
    const bool draw = _drawing != Drawing::None && (_drawEvery == 0 || Clock::Frame() % _drawEvery == 0);
    const bool render = draw && _drawing == Drawing::Rendered;
    const double driverBefore = render ? _driver.GetRenderer().DriverSeconds() : 0;
    const Instant start = Now();
    engine.Frame(draw);
    if (render) _driver.GetRenderer().Present();
    const double milliseconds = MillisecondsSince(start);
    _frames.values.push_back(milliseconds);
    const double driver = render ? _driver.GetRenderer().DriverSeconds() - driverBefore : 0;
    _ownFrames.values.push_back(milliseconds - driver * 1000);
    if (_paced) {
        _nextFrame = std::max(_nextFrame + kFramePeriod, Now());
        std::this_thread::sleep_until(_nextFrame);
    }
}

void CafeBench::Draw() {
    if (_drawing == Drawing::Rendered) return _driver.GetRenderer().DrawFrame(Renderer::Unready::Hold);
    PaintFrame(_painter);
    _drawCalls = std::max(_drawCalls, _painter.DrawCalls());
}

// Whoever leaves a queue, served or out of patience, is replaced at once.
void CafeBench::KeepQueuesFull() {
    if (!_queuesKeptFull) return;
    Outside::CustomerPartyQueueManager& street = *GameManager::Instance()->CustomerPartyQueueManager;
    for (const auto& [service, queue] : street.Queues()) {
        while (Count(queue.Queue()) < queue.Capacity()) street.EDITOR_ForceAddCustomers(service);
    }
}

Samples CafeBench::Play(Drawing drawing, double seconds) {
    _drawing = drawing;
    _frames.values.clear();
    _ownFrames.values.clear();
    _driver.Wait(seconds);
    return _frames;
}

double CafeBench::OpenAndClose(std::span<const char* const> path) {
    _drawing = Drawing::Rendered;
    _paced = true;
    double worst = 0;
    for (const char* target : path) {
        const auto point = _driver.TapPoint(target);
        if (!point) throw std::runtime_error(fmt::format("{} cannot be tapped", target));
        _frames.values.clear();
        _ownFrames.values.clear();
        _driver.TapAt(*point).Wait(kOpening);
        worst = std::max(worst, _ownFrames.Max());
        fmt::print(stderr, "{} opens with a worst frame of {:.1f} ms without the driver's time, {:.1f} ms with it\n",
                   target, _ownFrames.Max(), _frames.Max());
    }
    _paced = false;
    for (int tries = 0; !_driver.CanTap(path.front()); ++tries) {
        if (tries == 5) throw std::runtime_error(fmt::format("what {} opened does not close", path.front()));
        _driver.Back().Wait(.3);
    }
    return worst;
}

void CafeBench::MeasureFrames() {
    Report("logic_ms", Play(Drawing::None, kLogicSeconds).Mean());

    _drawCalls = 0;
    Report("frame_cpu_p99_ms", Play(Drawing::Painted, kPaintedSeconds).Percentile(.99));
    Report("draw_calls", _drawCalls);

    // Three quads that cover the screen, each blended over the one before. They have a renderer of their own, so
    // that the cafe's still shows its last frame when it draws the next.
    Painter floor;
    floor.Begin(Screen::Column());
    for (int i = 0; i < 3; ++i) floor.Fill({}, Screen::Column(), Color{1, .9f, .8f, .5f});
    Renderer floorRenderer;
    Samples frames, floors;
    for (int i = 0; i < kComparedFrames; ++i) {
        frames.values.push_back(Play(Drawing::Rendered, Driver::kFrameSeconds).Max());
        const Instant start = Now();
        floorRenderer.Draw(floor);
        floorRenderer.Present();
        floors.values.push_back(MillisecondsSince(start));
    }
    fmt::print(stderr, "a drawn frame takes {:.2f} ms, three blended quads {:.2f} ms\n", frames.Mean(), floors.Mean());
    Report("frame_vs_floor", frames.Mean() / floors.Mean());

    double worst = 0;
    for (const auto& path : kScreenPaths) worst = std::max(worst, OpenAndClose(path));
    Report("screen_open_ms", worst);
}

void CafeBench::MeasureSoak() {
    // One frame in ten seconds is drawn, so that what drawing keeps is in the count too. The minute's samples are
    // dropped at once, so that the benchmark's own memory stays as it is.
    _drawEvery = 600;
    const auto playUntil = [this](double seconds) {
        while (Clock::Time() < seconds) Play(Drawing::Rendered, 60);
    };
    playUntil(kHour);
    const double first = ResidentMb();
    playUntil(8 * kHour);
    const double last = ResidentMb();
    _drawEvery = 0;
    fmt::print(stderr, "resident {:.1f} MiB after the first hour, {:.1f} MiB after the eighth\n", first, last);
    Report("soak_growth_mb", last - first);
}

}  // namespace velvaro::bench
