/*
 * Compares the cost of a painted frame for a long list and a short one under the same scripted
 * flings. A run registers a small scene, builds it with the asked number of entries, and drives
 * the pointer from the frame number alone, so that both lengths get identical input. Time is
 * virtual and moves by one fixed step a frame, while the cost is taken from the real clock.
 */
#include "tools/bench/ListBench.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/core/Resources.h"
#include "engine/render/Frame.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Template.h"
#include "engine/text/Font.h"
#include "engine/ui/Input.h"
#include "tools/bench/Measure.h"
#include "widgets/lists/QMListView.h"

namespace velvaro::bench {
namespace {

constexpr double kFrameSeconds = 1. / 60;
constexpr int kRounds = 3;
// Five whole cycles of four strokes of 30 frames, so that drags and flights weigh the same in both
// lists.
constexpr int kFramesARound = 600;
// A fling up and one down again, so that the view stays in the first hundred entries.
constexpr int kStrokeFrames = 30;
constexpr float kStroke = 600;
constexpr Vec2 kGrip{288, 200};

constexpr std::string_view kList = R"(
name: Canvas
Canvas: {}
children:
  - name: Lock576
    Lock576: {}
    children:
      - name: List
        rect: {stretch: 40}
        QMListView: {cellPrefabs: [Cell], direction: Vertical, spacing: 10}
        children:
          - {include: Prefabs/UI/Row, name: Cell, vars: {icon: main_menu, text: "0"}, ScrollRectCell: {}}
)";

class ListRun {
public:
    ListRun() : _engine(_time) {
        Resources::Provide("Bench/List.yaml", std::string(kList));
        Font::Current();
        _engine.On(Phase::Draw).Connect(&_engine, [this] { PaintFrame(_painter); });
    }

    // The mean painted frame with so many entries.
    double MeanFrame(int entries) {
        Node& canvas = Instantiate("Bench/List", Stage::Current().Scene());
        canvas.Search("List")->Require<QMListView>().SetCellsCount(entries);
        // One whole cycle goes untimed, so that the costs of the first showing stay out of the
        // mean.
        for (int frame = 0; frame < kStrokeFrames * 4; ++frame) Frame(frame);
        Samples samples;
        for (int frame = 0; frame < kFramesARound; ++frame) samples.values.push_back(Frame(frame));
        canvas.Destroy();
        // Frame 119 falls in the last flight, so this frame runs without touching the pointer
        // after the list is destroyed.
        Frame(kStrokeFrames * 4 - 1);
        return samples.Mean();
    }

private:
    // Each stroke of the pointer takes its frames, and the flight after it as many again.
    double Frame(int frame) {
        // Strokes 0 and 2 drag, 1 and 3 let the list fly. Frame 75 is stroke 2, step 16: the
        // pointer went down at y 800 and is now at 800 - 600 * 16 / 30 = 480.
        const int stroke = frame / kStrokeFrames % 4, step = frame % kStrokeFrames + 1;
        const float direction = stroke == 0 ? 1.f : -1.f;
        Input& input = Input::Current();
        if (stroke == 0 || stroke == 2) {
            const Vec2 from = kGrip + Vec2{0, stroke == 0 ? 0 : kStroke};
            if (step == 1) input.PointerDown(from);
            input.PointerMove(from + Vec2{0, direction * kStroke * step / kStrokeFrames});
            if (step == kStrokeFrames) input.PointerUp(from + Vec2{0, direction * kStroke});
        }
        _time.Advance(kFrameSeconds);
        const Instant start = Now();
        _engine.Frame(true);
        return MillisecondsSince(start);
    }

    // The engine is built on this clock, so the clock has to come first.
    VirtualTime _time;
    Engine _engine;
    Painter _painter;
};

}  // namespace

double MeasureListScaling() {
    ListRun run;
    double few = 0, many = 0;
    // Both lengths take turns within a round, so that a slow spell of the machine does not fall on
    // one of them alone.
    for (int round = 0; round < kRounds; ++round) {
        few += run.MeanFrame(100);
        many += run.MeanFrame(10'000);
    }
    fmt::print(stderr, "a frame of a list takes {:.3f} ms with 100 entries, {:.3f} ms with 10,000\n", few / kRounds,
               many / kRounds);
    return many / few;
}

}  // namespace velvaro::bench
