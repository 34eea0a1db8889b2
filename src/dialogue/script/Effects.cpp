/*
 * Turns effect names from the script into changes over time on a scene object. The registered
 * wrapper finds the object by key, the effect function reads start and end values, and Change
 * starts a timer that feeds a setter until the end value is reached. Apart from spFadeIn, which
 * starts at 0, the effects go on from the value they find.
 */
#include "dialogue/script/Vocabulary.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace velvaro::Vocabulary {
namespace {

using Effect = void (*)(BriselSystem&, const std::string& key, Node& object, const Parameters&);

// The timer runs to its end even when the target is destroyed on the way.
template <class T, class Owner, class Value>
void Change(BriselSystem& system, std::string timerKey, T& target, void (Owner::*set)(Value), Value from, Value to,
            float seconds) {
    // Owner is separate from T so that a setter inherited from a base class fits too. Value is
    // deduced from the setter and from both ends, so the three must agree; that is why callers
    // write 0.f and not 0.
    system.Run(system.EffectTimerTask(std::move(timerKey), seconds, [=, target = Ref<T>(&target)](float fraction) {
        // The last step sets the end value itself, free of rounding. A volume going from 1 to .2
        // is at .6 when the fraction is .5.
        if (target) (*target.*set)(fraction >= 1 ? to : Lerp(from, to, Clamp01(fraction)));
    }));
}

Image& PictureOf(const Node& object) {
    return *Ref<Image>(object.GetInChildren<Image>());
}

void EffectSpriteAlphaFadeIn(BriselSystem& system, const std::string& key, Node& object, const Parameters& parameters) {
    Image& image = PictureOf(object);
    // The end is the alpha read now, before the timer starts: a picture at .8 runs from 0 to .8.
    Change(system, "fadeIn-" + key, image, &Image::SetAlpha, 0.f, image.Alpha(), parameters.Seconds(0));
}

void EffectSpriteAlphaFadeOut(BriselSystem& system, const std::string& key, Node& object,
                              const Parameters& parameters) {
    Image& image = PictureOf(object);
    Change(system, "fadeOut-" + key, image, &Image::SetAlpha, image.Alpha(), 0.f, parameters.Seconds(0));
}

void EffectPositionMove(BriselSystem& system, const std::string& key, Node& object, const Parameters& parameters) {
    const Vec2 to{system.ConvertPixelToUnit(parameters.Decimal(0)), system.ConvertPixelToUnit(parameters.Decimal(1))};
    Change(system, "position-" + key, object, &Node::SetPosition, object.Position(), to, parameters.Seconds(2));
}

void EffectAudioVolumeTransit(BriselSystem& system, const std::string& key, Node& object,
                              const Parameters& parameters) {
    auto& source = object.Require<AudioSource>();
    Change(system, "AudioVolumeTransit-" + key, source, &AudioSource::SetVolume, source.Volume(), parameters.Decimal(0),
           parameters.Seconds(1));
}

void EffectCanvasGroupAlphaTransit(BriselSystem& system, const std::string& key, Node& object,
                                   const Parameters& parameters) {
    auto& group = object.Require<CanvasGroup>();
    Change(system, "canvasGroupAlpha-" + key, group, &CanvasGroup::SetAlpha, group.Alpha(), parameters.Decimal(0),
           parameters.Seconds(1));
}

void Register(BriselSystem& system, const std::string& name, Effect effect, std::string_view nameInLog) {
    // nameInLog is held as a view and system by reference, so both must outlive the registration.
    // The names passed below are literals, which do.
    system.RegisterEffect(name, [&system, effect, nameInLog](const std::string& key, const Parameters& parameters) {
        try {
            effect(system, key, *Ref<Node>(system.GetSceneObject(key, true)), parameters);
        } catch (const std::exception& error) {
            // The exception stops here, so a failed effect does not end the command that asked for
            // it.
            system.Log(fmt::format("Effect - {} @ [{}] failed.\n{}", nameInLog, key, error.what()));
        }
    });
}

}  // namespace

void RegisterEffects(BriselSystem& system) {
    Register(system, "spFadeIn", EffectSpriteAlphaFadeIn, "SpriteAlphaFadeIn");
    Register(system, "spFadeOut", EffectSpriteAlphaFadeOut, "spriteAlphaFadeOut");
    Register(system, "moveTo", EffectPositionMove, "PositionMove");
    Register(system, "audioTransit", EffectAudioVolumeTransit, "AudioVolumeTransit");
    Register(system, "canvasGroupTransit", EffectCanvasGroupAlphaTransit, "effectCanvasGroupAlphaTransit");
}

}  // namespace velvaro::Vocabulary
