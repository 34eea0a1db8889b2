// Plays one clip, and any number of one-shots over it. What it plays and where it stands follow the game's clock, so
// they are the same with and without a sound device. It stops when it is disabled.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace velvaro {

class Voice;

class AudioSource final : public Component {
public:
    static void Describe(ComponentSchema& s);

    const AudioClip* Clip() const { return _clip; }
    // Another clip stops the one that plays.
    void SetClip(const AudioClip* clip);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    // From 0 to 1; it scales the one-shots too.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    // Seconds into the clip; 0 again after a stop and after the end.
    float Time() const;
    void SetTime(float time);

    // From Time(), so a clip that is playing just goes on.
    void Play();
    bool IsPlaying() const;
    // The one-shots too.
    void Stop();

    void PlayOneShot(const AudioClip* clip, float volume = 1);
    // Those that have not ended, oldest first.
    std::vector<const AudioClip*> OneShots() const;

private:
    struct OneShot {
        const AudioClip* clip;
        float volume;
        double end;
        std::shared_ptr<Voice> voice;
    };

    void OnDisable() override { Stop(); }
    void Rewind();
    // Goes on playing, or standing, from another position or with another end.
    void Resume(float time, bool loop);

    const AudioClip* _clip = nullptr;
    bool _loop = false;
    float _volume = 1;

    // The position at which it stands or, once playing, at which it stood at that time of the clock.
    float _position = 0;
    std::optional<double> _playingSince;
    std::shared_ptr<Voice> _voice;
    std::vector<OneShot> _oneShots;
};

}  // namespace velvaro
