/*
 * Counts down a random delay in OnFrame and, each time it runs out, draws the next one and tries
 * to play a random clip. A try succeeds only if playing is permitted and the camera's present
 * location is in the list.
 */
#include "cafe/sound/AudioManagerEnvironmentSFX.h"

#include "cafe/CameraManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace velvaro {

VELVARO_COMPONENT(AudioManagerEnvironmentSFX);

void AudioManagerEnvironmentSFX::Describe(ComponentSchema& s) {
    using Self = AudioManagerEnvironmentSFX;
    s.Field("audioSource", &Self::_audioSource).Field("min", &Self::_min).Field("maxInclude", &Self::_maxInclude);
    s.Field("playLocations", &Self::_playLocations).Field("audioClips", &Self::_audioClips).Field("play", &Self::_play);
}

void AudioManagerEnvironmentSFX::OnStart() {
    // Random::Pick needs a clip to choose from, and without locations no try could succeed, so the
    // component switches itself off.
    if (_audioClips.empty() || _playLocations.empty()) {
        Log::Error("AudioManagerEnvironmentSFX audioClips.Length == 0 || playLocations.Length == 0");
        return SetEnabled(false);
    }
    DrawDelay();
}

void AudioManagerEnvironmentSFX::OnFrame() {
    _delay -= Clock::DeltaTime();
    if (_delay >= 0) return;
    // Drawn before the checks, so a try that fails also waits a whole new delay rather than
    // repeating every frame.
    DrawDelay();
    const CameraManager* camera = CameraManager::Instance();
    if (!_play || !camera || !std::ranges::count(_playLocations, camera->NowLocation())) return;
    _audioSource->SetClip(Random::Pick(_audioClips));
    _audioSource->Play();
}

void AudioManagerEnvironmentSFX::DrawDelay() {
    _delay = Random::Range(_min, _maxInclude + 1);
}

}  // namespace velvaro
