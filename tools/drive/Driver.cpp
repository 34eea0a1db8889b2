/*
 * Steers one application at a time by turning taps, drags and typing into input events and playing
 * frames between them. Wait, Until and the gestures all come down to Frame, which moves the
 * virtual clock by 1/60 s, gives a pending server answer time to arrive and then takes one engine
 * frame. Quit and Relaunch drop and rebuild the application, while the clock and the options live
 * on. Since the game may quit in any frame, code that touches it after one has to check IsRunning
 * or go through RequireRunning, which throws.
 */
#include "tools/drive/Driver.h"

#include <thread>

#include "dialogue/BriselManager.h"
#include "dialogue/overlays/BriselBoxTip.h"
#include "engine/core/Strings.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "net/SocketManager.h"
#include "tools/drive/Sight.h"

namespace velvaro {
namespace {

using namespace std::chrono_literals;

constexpr double kSettleSeconds = .35;
constexpr auto kLongestAnswer = 8s;

void Press(Key key) {
    Input::Current().KeyDown(key);
    Input::Current().KeyUp(key);
}

}  // namespace

// The clock is built from _options, and the application that Relaunch makes is given that clock,
// so the order of these members in the class matters.
Driver::Driver(Options options) : _options(std::move(options)), _time(_options.unixSeconds) {
    Relaunch();
}

Driver::~Driver() {
    Quit();
}

void Driver::RequireRunning() const {
    if (!_application) throw std::runtime_error("the game has quit");
}

Engine& Driver::GetEngine() {
    RequireRunning();
    return _application->GetEngine();
}

// The server answers in real time. Holding the virtual clock meanwhile is what makes a run repeat exactly. A server
// that has let an answer fall overdue is not waited for again until it has caught up.
void Driver::AwaitServer() {
    const auto deadline = std::chrono::steady_clock::now() + kLongestAnswer;
    while (SocketManager::IsWaitingForAnswer()) {
        // Once set, the flag makes later frames leave on their first pass, instead of each costing
        // another 8 s of real time.
        _answerOverdue = _answerOverdue || std::chrono::steady_clock::now() >= deadline;
        if (_answerOverdue) return;
        std::this_thread::sleep_for(100us);
    }
    _answerOverdue = false;
}

void Driver::Frame() {
    // The clock moves even while the game is paused or has quit, so Pause().Wait(600).Resume()
    // lets 600 s go by without one engine frame.
    _time.Advance(kFrameSeconds);
    if (!_application || GetEngine().IsPaused()) return;
    AwaitServer();
    takeFrame(GetEngine());
    // A quit asked for during the frame is carried out after it, so that the engine is not
    // destroyed while it still runs.
    if (GetEngine().IsQuitRequested()) Quit();
}

Driver& Driver::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
    return *this;
}

Driver& Driver::Until(std::string_view text, double patience) {
    return Until([&] { return Sees(text); }, patience, text);
}

Driver& Driver::Until(const std::function<bool()>& condition, double patience, std::string_view what) {
    // The condition is tested before the first frame: one that already holds costs no time, and a
    // patience of 0 means a single try. Frames that the condition plays itself are not counted in
    // waited.
    for (double waited = 0; !condition(); waited += kFrameSeconds) {
        if (waited >= patience) {
            throw std::runtime_error(
                fmt::format("waited {} s in vain for {}; shown: {}", patience, what, Join(Texts(), " | ")));
        }
        Frame();
    }
    return *this;
}

Driver& Driver::Tap(std::string_view target, double patience) {
    // A figure that walks or a hint that bobs never rests, and is tapped on the move.
    constexpr int kLongestSettling = 30;
    std::optional<Vec2> point;
    int settling = 0;
    for (double waited = 0;; waited += kFrameSeconds, Frame()) {
        const auto before = std::exchange(point, TapPoint(target));
        // Two looks a frame apart that differ by less than half a pixel count as rest. A target
        // that keeps moving is taken at its 31st larger move, at the point seen last.
        if (point && before && (glm::distance(*point, *before) < .5f || ++settling > kLongestSettling)) break;
        // Patience runs out only while no point is within reach; with one, the settling count ends
        // the loop. If the target does not exist at all, CenterOf throws its own message.
        if (point || waited < patience) continue;
        const Node* cover = EventSystem::Raycast(CenterOf(target));
        throw std::runtime_error(fmt::format("a tap on {} reaches {}", target, cover ? cover->Path() : "nothing"));
    }
    return TapAt(*point).Wait(kSettleSeconds);
}

Driver& Driver::TapAt(Vec2 point) {
    RequireRunning();
    Input::Current().PointerDown(point);
    // The frame between press and release lets the game see the pointer held down. It may also
    // quit the game, hence the check before the release.
    Frame();
    if (IsRunning()) Input::Current().PointerUp(point);
    return Frames(1);
}

Driver& Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    RequireRunning();
    Input::Current().PointerDown(from);
    Frame();
    // The default .3 s gives 18 moves, one a frame. At least one step is made, so even a drag of 0
    // s moves to its end point before the release.
    const int steps = std::max(RoundToInt(seconds / kFrameSeconds), 1);
    for (int step = 1; step <= steps && IsRunning(); ++step) {
        Input::Current().PointerMove(Lerp(from, to, static_cast<float>(step) / steps));
        Frame();
    }
    if (IsRunning()) Input::Current().PointerUp(to);
    return Frames(1);
}

Driver& Driver::Type(std::string_view text) {
    RequireRunning();
    if (!Input::Current().IsTextInputActive()) throw std::runtime_error("no field is being edited");
    for (const char32_t character : ToCodePoints(text)) {
        if (character == '\n' || character == '\b') {
            Press(character == '\n' ? Key::Enter : Key::Backspace);
        } else {
            // One whole code point at a time, so a character of several UTF-8 bytes is never
            // split.
            Input::Current().Type(ToUtf8({&character, 1}));
        }
    }
    return Frames(1);
}

Driver& Driver::Back() {
    RequireRunning();
    Press(Key::Escape);
    return Wait(kSettleSeconds);
}

Driver& Driver::ReadOn() {
    const BriselSystem& script = BriselManager::Default();
    // A stopped script with no countdown running will not go on by itself, so the caller has to
    // act; with a countdown, waiting is enough.
    const auto standsStill = [&] { return script.IsStop() && !BriselBoxTip::Instance()->IsCountingDown(); };
    while (true) {
        Until([&] { return script.IsCompleted() || standsStill() || script.IsWaitingForNext(); }, 30, "the script");
        if (!script.IsWaitingForNext()) return *this;
        Tap("NextButton");
    }
}

Driver& Driver::Pause() {
    GetEngine().SetPaused(true);
    return *this;
}

Driver& Driver::Resume() {
    GetEngine().SetPaused(false);
    return *this;
}

Driver& Driver::Away(double seconds) {
    _time.ShiftCalendar(seconds);
    return *this;
}

Driver& Driver::Quit() {
    // The renderer goes first, while the application still exists. Calling this twice does no
    // harm.
    _renderer.reset();
    _application.reset();
    return *this;
}

Driver& Driver::Relaunch() {
    Quit();
    // Each launch takes the current seed and leaves the next one behind: starting from 1, the
    // second launch gets 2.
    _application.emplace(_time, _options.dataFolder, _options.seed++);
    Screen::SetSize(_options.size);
    return Frames(1);
}

std::vector<std::string> Driver::Texts() const {
    RequireRunning();
    std::vector<std::string> texts;
    for (Sight::Label& label : Sight::Labels()) texts.push_back(std::move(label.text));
    return texts;
}

bool Driver::Sees(std::string_view text) const {
    return std::ranges::any_of(Texts(), [text](const std::string& shown) { return Contains(shown, text); });
}

Node* Driver::Find(std::string_view target) const {
    RequireRunning();
    const auto nodes = Sight::Candidates(target);
    return nodes.empty() ? nullptr : nodes.front();
}

std::optional<Vec2> Driver::TapPoint(std::string_view target) const {
    RequireRunning();
    // Covered candidates are passed over, so the point may belong to another node than the one
    // Find returns, which is the first match even when out of reach.
    for (Node* node : Sight::Candidates(target)) {
        if (const auto point = Sight::TapPoint(*node)) return point;
    }
    return std::nullopt;
}

Vec2 Driver::CenterOf(std::string_view target) const {
    const Node* node = Find(target);
    if (!node) throw std::runtime_error(fmt::format("there is no {}; shown: {}", target, Join(Texts(), " | ")));
    return Sight::CenterOf(*node);
}

Renderer& Driver::GetRenderer() {
    RequireRunning();
    // Made on first use and kept until Quit, so a run that draws nothing never creates one.
    if (!_renderer) _renderer = std::make_unique<Renderer>();
    return *_renderer;
}

Driver& Driver::Shot(const std::filesystem::path& file) {
    // Draws the present state without playing a frame, so a shot does not move the clock.
    GetRenderer().DrawFrame();
    GetRenderer().Capture().SavePng(file);
    return *this;
}

}  // namespace velvaro
