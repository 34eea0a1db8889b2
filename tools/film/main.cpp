// Plays a template that holds a Screenplay, and writes its frames to the standard output as raw RGBA.
#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Template.h"
#include "engine/skeleton/SkeletonPlayer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace velvaro {
namespace {

// What happens to one node at one moment. Moving, scaling, turning and fading take `over` seconds.
struct Cue {
    static void Describe(Schema<Cue>& s) {
        s.Field("at", &Cue::at).Field("node", &Cue::node).Field("over", &Cue::over).Field("ease", &Cue::ease);
        s.Field("show", &Cue::show).Field("play", &Cue::play).Field("text", &Cue::text);
        s.Field("move", &Cue::move).Field("jump", &Cue::jump).Field("scale", &Cue::scale);
        s.Field("turn", &Cue::turn).Field("fade", &Cue::fade);
    }

    // Starts whatever the cue sets, and several parts can run together. Tweens are only started
    // here and move on with the engine's frames.
    void Begin() const {
        if (show) node->SetActive(*show);
        if (play) node->Require<SkeletonPlayer>().SetAnimation(*play, true);
        if (text) node->Require<Text>().SetText(*text);
        // The cue gives its target in the parent's space in both cases. Jump gets it converted to
        // world space, so the node needs a parent, while LocalMove takes it as it is. A jump does
        // not use the cue's ease.
        if (move && jump > 0) tween::Jump(node, node->Parent()->ToWorld() * *move, jump, over);
        if (move && jump <= 0) tween::LocalMove(node, *move, over).SetEase(ease);
        if (scale) tween::Scale(node, *scale, over).SetEase(ease);
        if (turn) tween::Rotate(node, *turn, over).SetEase(ease);
        // A fade works on the node's own CanvasGroup, if it has one, and on its sprites as well.
        if (!fade) return;
        if (auto* group = node->Get<CanvasGroup>()) tween::Fade(group, *fade, over).SetEase(ease);
        for (auto* sprite : node->GetAllInChildren<SpriteRenderer>()) tween::Fade(sprite, *fade, over).SetEase(ease);
    }

    // In seconds, except for jump, where zero or less means a straight move.
    float at = 0, over = 0, jump = 0;
    Ref<Node> node;
    Ease ease = Ease::InOutSine;
    std::optional<bool> show;
    std::optional<std::string> play, text;
    std::optional<Vec2> move, scale;
    std::optional<float> turn, fade;
};

// Must sit on the template's root node, since Shoot requires it there.
struct Screenplay : Component {
    static void Describe(ComponentSchema& s) {
        s.Field("seconds", &Screenplay::seconds).Field("cues", &Screenplay::cues);
    }

    float seconds = 0;
    std::vector<Cue> cues;
};

VELVARO_COMPONENT(Screenplay);

// Time is virtual and advances by 1 / rate for each picture, so slow drawing does not change the
// film's pace. A screenplay of 5 seconds at a rate of 30 gives 150 frames.
void Shoot(const std::string& path, int rate) {
    VirtualTime time;
    Engine engine(time);
    Screen::SetSize({Screen::kDesignSize.x, Screen::kTallestDesignHeight});
    Renderer renderer;
    const Screenplay& screenplay = Instantiate(path, Stage::Current().Scene()).Require<Screenplay>();

    for (int frame = 0; frame < RoundToInt(screenplay.seconds * rate); ++frame) {
        for (const Cue& cue : screenplay.cues) {
            // A cue begins on the frame nearest to its time, and only once: at a rate of 30, .49
            // seconds is 14.7 and so frame 15. A cue that rounds to the frame count or later does
            // not begin.
            if (RoundToInt(cue.at * rate) == frame) cue.Begin();
        }
        // Comes after the cues, so the first picture already shows their tweens 1 / rate seconds
        // in.
        time.Advance(1. / rate);
        engine.Frame(true);
        renderer.DrawFrame();
        const Picture picture = renderer.Capture();
        // Only pixels go to the standard output, with no header, so the reader has to know the
        // picture size and the rate. Messages go to the standard error.
        std::fwrite(picture.pixels.data(), 1, picture.pixels.size(), stdout);
    }
}

}  // namespace
}  // namespace velvaro

int main(int count, char** arguments) try {
    if (count != 3) throw std::runtime_error("usage: velvaro-film TEMPLATE FRAMES_PER_SECOND");
    velvaro::Shoot(arguments[1], std::stoi(arguments[2]));
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
