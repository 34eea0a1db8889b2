/*
 * Runs the script commands that pace the text, fade the dialog and set pictures, sounds,
 * particles, titles and avatars. Scene objects are shared by key: image and audio create or reuse
 * one, and effect and remove can act on it later. Effects go to ApplyEffect as text, and
 * WaitForEffects is awaited afterwards. Unfit parameters end a command with an exception.
 * RegisterCommands binds the names to the routines.
 */
#include "data/common/GameItemLoader.h"
#include "dialogue/overlays/BriselClickThrough.h"
#include "dialogue/overlays/BriselMask.h"
#include "dialogue/script/Vocabulary.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace velvaro::Vocabulary {
namespace {

// Show and hide times are milliseconds because they are written into an effect's text; the role
// time goes straight to CrossFadeColor in seconds.
constexpr float kShowMilliseconds = 250;
constexpr float kHideMilliseconds = 100;
constexpr float kRoleSeconds = .25f;
constexpr Color kListenerTint{.5f, .5f, .5f};

// Puts the heading before the description of a failure.
void Attempt(std::string_view heading, const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}\n{}", heading, error.what()));
    }
}

template <class T>
T& SideOf(const std::vector<Ref<T>>& parts, int index) {
    // The index comes from the script, so it is checked before use: with two parts, 0 and 1 pass
    // while -1 and 2 throw.
    if (index < 0 || index >= Count(parts))
        throw std::runtime_error(fmt::format("Invalid parameters.\nThe dialog has no side {}.", index));
    return *parts[index];
}

// The object under the key, made from that kind's template unless it is there already.
Ref<Node> Obtain(BriselSystem& system, const std::string& kind, const std::string& key) {
    Node* object = system.GetSceneObject(key, false);
    if (!object) {
        const auto prefab = BriselSystem::LoadResource<BriselSystem::Prefab>(system.GetPrefabPath(kind));
        object = &system.CreateAsSceneObject(key, prefab);
    }
    // A reused object is renamed too, so its name follows the kind that asked last.
    object->SetName(fmt::format("brisel-{}-{}", kind, key));
    return object;
}

Task<> CmdFunc_l_Task(BriselSystem& system, Parameters) {
    co_await system.WaitForNext();
}

Task<> CmdFunc_r_Task(BriselSystem& system, Parameters) {
    co_return system.UpdateText(system.GetText() + '\n');
}

Task<> CmdFunc_c_Task(BriselSystem& system, Parameters) {
    co_return system.UpdateText({});
}

Task<> CmdFunc_w_Task(BriselSystem& system, Parameters) {
    co_await system.WaitForNext();
    // Clearing must follow the wait, or the text would be gone before it could be read.
    co_await CmdFunc_c_Task(system, {});
}

Task<> CmdFunc_lr_Task(BriselSystem& system, Parameters) {
    co_await system.WaitForNext();
    co_await CmdFunc_r_Task(system, {});
}

Task<> CmdFunc_stop_Task(BriselSystem& system, Parameters) {
    co_return system.Stop();
}

Task<> CmdFunc_resume_Task(BriselSystem& system, Parameters) {
    co_return system.Resume();
}

Task<> CmdFunc_wait_Task(BriselSystem&, Parameters parameters) {
    co_await Delay(parameters.Seconds(0));
}

Task<> FadeDialog(BriselSystem& system, bool show, float milliseconds) {
    Attempt(show ? "Show failed." : "Hide failed.", [&] {
        // Sets the start value, as the effect fades from the alpha it finds: 0 when showing, 1
        // when hiding.
        Ref<Node>(system.GetSceneObject(BriselSystem::kDialogKey, true))->Require<CanvasGroup>().SetAlpha(show ? 0 : 1);
    });
    // Showing with the default time gives canvasGroupTransit_1_250: the end alpha, then the
    // duration.
    system.ApplyEffect(BriselSystem::kDialogKey, fmt::format("canvasGroupTransit_{}_{}", show ? 1 : 0, milliseconds));
    if (system.nextButton) system.nextButton->GetNode().SetActive(show);
    // The mask and the blocker are optional here; a scene without them still fades the dialog.
    if (BriselMask* mask = BriselMask::Instance()) show ? mask->Show() : mask->Hide();
    if (BriselClickThrough* blocker = BriselClickThrough::Instance()) blocker->SetEnable(true);
    co_await system.WaitForEffects();
}

Task<> CmdFunc_dialogShow_Task(BriselSystem& system, Parameters parameters) {
    // A missing time and one that is not a number both fall back to the default.
    return FadeDialog(system, true, parameters.OptionalDecimal(0).value_or(kShowMilliseconds));
}

Task<> CmdFunc_dialogHide_Task(BriselSystem& system, Parameters parameters) {
    return FadeDialog(system, false, parameters.OptionalDecimal(0).value_or(kHideMilliseconds));
}

// The coordinates must be there, but the picture keeps the place of its template.
Task<> CmdFunc_image_Task(BriselSystem& system, Parameters parameters) {
    const std::string& key = parameters.Text(0);
    const Sprite* sprite = GameItemLoader::LoadStoryRoleSprite(parameters.Text(1));
    for (const size_t coordinate : {2, 3}) parameters.Whole(coordinate);
    Attempt("Set image failed.",
            [&] { Ref<Image>(Obtain(system, "image", key)->GetInChildren<Image>())->SetSprite(sprite); });
    // The fifth parameter only has to be a whole number for the sixth to run as an effect. Its
    // value is not looked at, so 0 does as well as 1.
    if (ParseInt(parameters.OptionalText(4))) system.ApplyEffect(key, parameters.OptionalText(5));
    co_await system.WaitForEffects();
}

Task<> CmdFunc_remove_Task(BriselSystem& system, Parameters parameters) {
    // The coroutine takes its Parameters by value, so this reference is still valid after the
    // co_await below.
    const std::string& key = parameters.Text(0);
    if (!system.GetSceneObject(key, true)) co_return system.Log("Remove - " + key + " failed.");
    if (parameters.Size() > 1) {
        system.ApplyEffect(key, parameters.Text(1));
        // The effect has to end before the object goes, or there would be nothing left for it to
        // change.
        co_await system.WaitForEffects();
    }
    system.RemoveSceneObject(key);
}

Task<> CmdFunc_effect_Task(BriselSystem& system, Parameters parameters) {
    system.ApplyEffect(parameters.Text(0), parameters.Text(1));
    co_await system.WaitForEffects();
}

Task<> CmdFunc_audio_Task(BriselSystem& system, Parameters parameters) {
    const std::string &key = parameters.Text(0), &path = parameters.Text(1);
    const bool loop = parameters.Bool(2);
    const std::optional<float> volume = parameters.OptionalDecimal(3);
    const AudioClip* clip = nullptr;
    // The clip is loaded before Obtain, so a load that throws neither creates an object nor stops
    // the sound already under this key.
    Attempt("Invalid parameters.", [&] { clip = BriselSystem::LoadResource<const AudioClip*>(path); });
    Attempt("Set audio failed.", [&] {
        auto& source = Obtain(system, "audio", key)->Require<AudioSource>();
        source.Stop();
        source.SetClip(clip);
        source.SetLoop(loop);
        source.SetVolume(volume.value_or(1));
        source.Play();
    });
    // The effect in the fifth parameter runs only when the fourth is a number. With an empty
    // fourth the volume is 1 and the effect is passed over.
    if (!volume || parameters.Size() < 5) co_return;
    system.ApplyEffect(key, parameters.Text(4));
    co_await system.WaitForEffects();
}

Task<> CmdFunc_particle_Task(BriselSystem& system, Parameters parameters) {
    const std::string &key = parameters.Text(0), &path = parameters.Text(1);
    const Vec2 pixels(parameters.Whole(2), parameters.Whole(3));
    co_return Attempt("Set particle failed.", [&] {
        // A key in use is refused here, where Obtain would reuse its object.
        if (system.GetSceneObject(key, false)) throw std::runtime_error("Particle - " + key + " already exists.");
        const auto prefab = BriselSystem::LoadResource<BriselSystem::Prefab>(path);
        // The script gives whole pixels; the factor for one pixel turns both coordinates into
        // scene units.
        system.CreateAsSceneObject(key, prefab, pixels * system.ConvertPixelToUnit(1))
            .SetName("brisel-particle-" + key);
    });
}

Task<> CmdFunc_title_Task(BriselSystem& system, Parameters parameters) {
    const int index = parameters.Whole(0);
    const std::string& name = parameters.Text(1);
    // One title shows at a time: the parents of all are switched off, then that of the named side
    // is switched on.
    for (const Ref<Text>& title : system.Titles) title->GetNode().Parent()->SetActive(false);
    Text& title = SideOf(system.Titles, index);
    title.GetNode().Parent()->SetActive(true);
    title.SetText(name);
    co_await system.WaitForEffects();
}

Task<> CmdFunc_role_Task(BriselSystem& system, Parameters parameters) {
    Image& speaker = SideOf(system.Avatars, parameters.Whole(0));
    const Sprite* sprite = GameItemLoader::LoadStoryRoleSprite(parameters.Text(1));
    const float seconds = parameters.Size() > 2 ? parameters.Seconds(2) : kRoleSeconds;
    speaker.GetNode().SetActive(true);
    // One pass covers all sides, so the former speaker takes the listener tint while the new one
    // loses it.
    for (const Ref<Image>& avatar : system.Avatars)
        avatar->CrossFadeColor(avatar == &speaker ? Color{} : kListenerTint, seconds, false);
    speaker.SetSprite(sprite);
    // Comes after SetSprite, since the size is taken from the sprite now set.
    speaker.SetNativeSize();
    co_await system.WaitForEffects();
}

}  // namespace

void RegisterCommands(BriselSystem& system) {
    using enum BriselSystem::Line;
    // For example, show is registered as Held and async_show as GoesOn, both with the same
    // routine.
    const auto registerBothForms = [&system](const std::string& name, BriselSystem::Routine routine) {
        system.RegisterCommand(name, routine, Held);
        system.RegisterCommand("async_" + name, routine, GoesOn);
    };
    system.RegisterCommand("w", CmdFunc_w_Task, Held);
    system.RegisterCommand("r", CmdFunc_r_Task, Held);
    system.RegisterCommand("l", CmdFunc_l_Task, Held);
    system.RegisterCommand("lr", CmdFunc_lr_Task, Held);
    system.RegisterCommand("c", CmdFunc_c_Task, Held);
    system.RegisterCommand("stop", CmdFunc_stop_Task, GoesOn);
    system.RegisterCommand("resume", CmdFunc_resume_Task, GoesOn);
    system.RegisterCommand("wait", CmdFunc_wait_Task, Held);
    system.RegisterCommand("particle", CmdFunc_particle_Task, Held);
    system.RegisterCommand("title", CmdFunc_title_Task, Held);
    system.RegisterCommand("role", CmdFunc_role_Task, Held);
    registerBothForms("show", CmdFunc_dialogShow_Task);
    registerBothForms("hide", CmdFunc_dialogHide_Task);
    registerBothForms("image", CmdFunc_image_Task);
    registerBothForms("remove", CmdFunc_remove_Task);
    registerBothForms("effect", CmdFunc_effect_Task);
    registerBothForms("audio", CmdFunc_audio_Task);
}

}  // namespace velvaro::Vocabulary
