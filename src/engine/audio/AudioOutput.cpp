/*
 * Opens an OpenAL device with its context and becomes the instance only once that context is
 * current. After a failure Instance() stays empty, which is how sources know to make no voices.
 * Speakers follow the engine's pauses, while a loopback device advances only through Listen.
 */
#include "engine/audio/AudioOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Run.h"

namespace velvaro {

struct AudioOutput::Device {
    // The order matters: a context must not be current when it is destroyed, and must be gone
    // before its device is closed.
    ~Device() {
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (handle) alcCloseDevice(handle);
    }

    ALCdevice* handle = nullptr;
    ALCcontext* context = nullptr;
};

void AudioOutput::Open(Kind kind) {
    if (!Instance()) MakeForTheRun<AudioOutput>(kind);
}

AudioOutput::AudioOutput(Kind kind) : _device(std::make_unique<Device>()) {
    // Pairs of a name and a value, ended by a zero.
    constexpr ALCint kLoopbackFormat[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate, 0};
    const bool speakers = kind == Kind::Speakers;
    _device->handle = speakers ? alcOpenDevice(nullptr) : alcLoopbackOpenDeviceSOFT(nullptr);
    if (_device->handle) _device->context = alcCreateContext(_device->handle, speakers ? nullptr : kLoopbackFormat);
    if (!_device->context || !alcMakeContextCurrent(_device->context)) {
        Log::Info("There is no sound device; the game is silent.");
        return;
    }
    SetInstance(this);
    if (!speakers) return;
    // The mixer's thread sleeps while the game does.
    Engine::Instance()->OnPause.Connect(this, [this](bool paused) {
        paused ? alcDevicePauseSOFT(_device->handle) : alcDeviceResumeSOFT(_device->handle);
    });
}

// Defined here because Device is incomplete in the header.
AudioOutput::~AudioOutput() = default;

std::vector<float> AudioOutput::Listen(int samples) {
    std::vector<float> heard(samples);
    // The format is mono, so one sample is one frame: 44100 of them are a second of sound.
    alcRenderSamplesSOFT(_device->handle, heard.data(), samples);
    return heard;
}

}  // namespace velvaro
