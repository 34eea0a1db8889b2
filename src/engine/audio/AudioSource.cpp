/*
 * Keeps playback as arithmetic on the game's clock: a position, and the time at which the clip
 * stood there. A Voice only makes this audible and is null without an output. Since a voice gets
 * its clip, start and loop when it is made, changing any of them drops it, and Resume makes a new
 * one if the source was playing.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioOutput.h"
#include "engine/audio/Voice.h"
#include "engine/core/Clock.h"

namespace velvaro {
namespace {

std::shared_ptr<Voice> MakeVoice(const AudioClip& clip, float time, bool loop, float volume) {
    return AudioOutput::Instance() && clip.Length() > 0 ? std::make_shared<Voice>(clip, time, loop, volume) : nullptr;
}

}  // namespace

VELVARO_COMPONENT(AudioSource);

void AudioSource::Describe(ComponentSchema& s) {
    s.Field("clip", &AudioSource::_clip).Field("loop", &AudioSource::_loop).Field("volume", &AudioSource::_volume);
}

void AudioSource::SetClip(const AudioClip* clip) {
    if (std::exchange(_clip, clip) != clip) Rewind();
}

void AudioSource::SetLoop(bool loop) {
    if (loop != _loop) Resume(Time(), loop);
}

void AudioSource::SetVolume(float volume) {
    _volume = Clamp01(volume);
    if (_voice) _voice->SetVolume(_volume);
    for (const OneShot& shot : _oneShots) {
        if (shot.voice) shot.voice->SetVolume(_volume * shot.volume);
    }
}

float AudioSource::Time() const {
    if (!_playingSince) return _position;
    // From position 1.5, started at time 10, a clip of 4 seconds has run to 4.5 at time 13: a loop
    // stands at 0.5, and without the loop it has ended and gives 0.
    return IsPlaying() ? static_cast<float>(std::fmod(_position + Clock::Time() - *_playingSince, _clip->Length())) : 0;
}

void AudioSource::SetTime(float time) {
    if (time != Time()) Resume(time, _loop);
}

void AudioSource::Play() {
    if (!_clip || IsPlaying() || !IsActiveAndEnabled()) return;
    // Time() depends on _playingSince, so it is read before that is set. A position at or past the
    // end starts over.
    _position = Time() < _clip->Length() ? Time() : 0;
    _playingSince = Clock::Time();
    _voice = MakeVoice(*_clip, _position, _loop, _volume);
}

bool AudioSource::IsPlaying() const {
    // A loop plays without end unless its clip has no length, as a broken file has.
    return _playingSince && _clip->Length() > (_loop ? 0 : _position + Clock::Time() - *_playingSince);
}

void AudioSource::Stop() {
    Rewind();
    _oneShots.clear();
}

void AudioSource::Rewind() {
    _position = 0;
    _playingSince.reset();
    _voice = nullptr;
}

void AudioSource::Resume(float time, bool loop) {
    // Asked before Rewind, which clears the answer.
    const bool playing = IsPlaying();
    Rewind();
    _position = std::max(0.f, time);
    _loop = loop;
    if (playing) Play();
}

void AudioSource::PlayOneShot(const AudioClip* clip, float volume) {
    std::erase_if(_oneShots, [](const OneShot& shot) {
        // The sound can lag behind the clock, and erasing a shot destroys its voice, so both must
        // have ended or the tail would be cut off.
        return shot.end <= Clock::Time() && (!shot.voice || shot.voice->IsOver());
    });
    if (!clip || !IsActiveAndEnabled()) return;
    _oneShots.push_back({clip, volume, Clock::Time() + clip->Length(), MakeVoice(*clip, 0, false, _volume * volume)});
}

std::vector<const AudioClip*> AudioSource::OneShots() const {
    std::vector<const AudioClip*> clips;
    for (const OneShot& shot : _oneShots) {
        // Goes by the clock alone, so a shot whose voice is still sounding may already be left
        // out.
        if (shot.end > Clock::Time()) clips.push_back(shot.clip);
    }
    return clips;
}

}  // namespace velvaro
