#include "cafe/sound/AudioManagerEnvironmentSFX.h"

namespace velvaro {

VELVARO_COMPONENT(AudioManagerEnvironmentSFX);

void AudioManagerEnvironmentSFX::Describe(ComponentSchema& s) {
    s.Field("audioSource", &AudioManagerEnvironmentSFX::_audioSource).Field("play", &AudioManagerEnvironmentSFX::_play);
}

}  // namespace velvaro
