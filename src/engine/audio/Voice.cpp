#include "engine/audio/Voice.h"

#include <AL/alext.h>

#include "engine/Engine.h"

namespace velvaro {
namespace {

constexpr int kChunksPerSecond = 4;
// Enough to keep ahead of the longest frame.
constexpr int kChunksPerFrame = 2;

ALint SourceValue(ALuint source, ALenum name) {
    ALint value = 0;
    alGetSourcei(source, name, &value);
    return value;
}

}  // namespace

Voice::Voice(const AudioClip& clip, float time, bool loop, float volume) : _file(clip.File().c_str()), _loop(loop) {
    alGenSources(1, &_source);
    alGenBuffers(Count(_buffers), _buffers.data());
    _idleBuffers.assign(_buffers.begin(), _buffers.end());
    _decoded = _file.error() || !alIsSource(_source);
    if (_decoded) return;

    if (time > 0) _file.seek(static_cast<sf_count_t>(time * _file.samplerate()), SEEK_SET);
    SetVolume(volume);
    Engine::Instance()->On(Phase::Commit).Connect(this, &Voice::Feed);
    Engine::Instance()->OnPause.Connect(this, &Voice::Pause);
}

Voice::~Voice() {
    alDeleteSources(1, &_source);
    alDeleteBuffers(Count(_buffers), _buffers.data());
}

void Voice::SetVolume(float volume) const {
    alSourcef(_source, AL_GAIN, volume);
}

void Voice::Feed() {
    if (IsOver() || Engine::Instance()->IsPaused()) return;
    // Asked first: a source that runs dry after this must not play its old buffers again.
    const bool playing = SourceValue(_source, AL_SOURCE_STATE) == AL_PLAYING;
    for (int played = SourceValue(_source, AL_BUFFERS_PROCESSED); played > 0; --played) {
        alSourceUnqueueBuffers(_source, 1, &_idleBuffers.emplace_back());
    }
    for (int i = 0; i < kChunksPerFrame && !_decoded && !_idleBuffers.empty(); ++i) _decoded = !QueueChunk();
    if (!playing && !IsOver()) alSourcePlay(_source);
}

bool Voice::QueueChunk() {
    // As floats, because the peaks of a decoded sound may lie beyond what 16 bits hold.
    std::vector<float> samples(_file.samplerate() / kChunksPerSecond * _file.channels());
    sf_count_t count = _file.read(samples.data(), Count(samples));
    if (count == 0 && _loop && _file.seek(0, SEEK_SET) == 0) count = _file.read(samples.data(), Count(samples));
    if (count <= 0) return false;

    const ALenum format = _file.channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32;
    alBufferData(_idleBuffers.back(), format, samples.data(), static_cast<ALsizei>(count * sizeof(float)),
                 _file.samplerate());
    alSourceQueueBuffers(_source, 1, &_idleBuffers.back());
    _idleBuffers.pop_back();
    return true;
}

// The next Feed plays on.
void Voice::Pause(bool paused) {
    if (paused) alSourcePause(_source);
}

}  // namespace velvaro
