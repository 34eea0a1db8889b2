// One clip on its way to the device. It is decoded a little each frame, so that a long one stalls nothing.
#pragma once

#include <sndfile.hh>

#include "engine/audio/AudioClip.h"

namespace velvaro {

class Voice : public Object {
public:
    // The AudioOutput must be open.
    Voice(const AudioClip& clip, float time, bool loop, float volume);
    ~Voice() override;

    void SetVolume(float volume) const;
    // It has given the device all of its clip, and the device has played it.
    bool IsOver() const { return _decoded && _idleBuffers.size() == _buffers.size(); }

private:
    void Feed();
    bool QueueChunk();
    void Pause(bool paused);

    SndfileHandle _file;
    bool _loop;
    bool _decoded = false;
    unsigned _source = 0;
    std::array<unsigned, 6> _buffers{};
    std::vector<unsigned> _idleBuffers;
};

}  // namespace velvaro
