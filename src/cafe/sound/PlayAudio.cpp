/*
 * Adds the audio source at start and sets its clip without playing it.
 */
#include "cafe/sound/PlayAudio.h"

namespace velvaro {

VELVARO_COMPONENT(PlayAudio);

void PlayAudio::Describe(ComponentSchema& s) {
    s.Field("MyClip", &PlayAudio::_myClip);
}

void PlayAudio::OnStart() {
    GetNode().Add<AudioSource>().SetClip(_myClip);
}

}  // namespace velvaro
