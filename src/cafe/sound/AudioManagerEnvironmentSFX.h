// Now and then plays one of its clips, if the player is looking at one of its areas.
#pragma once

#include "cafe/CafeTypes.h"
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
    void OnStart() override;
    void OnFrame() override;
    void DrawDelay();

    Ref<AudioSource> _audioSource;
    // The bounds of the pause between two sounds, in seconds.
    float _min = 0;
    float _maxInclude = 0;
    std::vector<FocusLocation> _playLocations;
    std::vector<const AudioClip*> _audioClips;
    bool _play = true;
    float _delay = 0;
};

}  // namespace velvaro
