// Gives its node an audio source that holds a clip, for somebody else to play.
#pragma once

#include "engine/audio/AudioSource.h"

namespace velvaro {

class PlayAudio final : public Component {
public:
    static void Describe(ComponentSchema& s);

private:
    void OnStart() override;

    const AudioClip* _myClip = nullptr;
};

}  // namespace velvaro
