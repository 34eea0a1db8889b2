// The sound device of the run. Until it is opened, and where there is none, sources play in silence.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace velvaro {

class AudioOutput : public Object, public Singleton<AudioOutput> {
public:
    // A loopback device needs no sound card, and plays only as far as Listen asks.
    enum class Kind { Speakers, Loopback };
    static constexpr int kLoopbackRate = 44100;

    // Before anything plays. Instance() stays empty when there is no such device.
    static void Open(Kind kind = Kind::Speakers);

    explicit AudioOutput(Kind kind);
    ~AudioOutput() override;

    // The next mono samples of a loopback device.
    std::vector<float> Listen(int samples);

private:
    struct Device;

    std::unique_ptr<Device> _device;
};

}  // namespace velvaro
