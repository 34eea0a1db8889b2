// Now and then plays one of its clips, if the player is looking at one of its areas.
#pragma once

#include "engine/audio/AudioSource.h"

namespace velvaro {

class AudioManagerEnvironmentSFX final : public Component {
public:
    static void Describe(ComponentSchema& s);

    float Volume() const { return _audioSource->Volume(); }
    void SetVolume(float volume) { _audioSource->SetVolume(volume); }
    // A clip that has begun always plays to its end.
    void Play(bool play) { _play = play; }
    void Stop() { Play(false); }

private:
    Ref<AudioSource> _audioSource;
    bool _play = true;
};

}  // namespace velvaro
