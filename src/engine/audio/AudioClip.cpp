/*
 * Finds sounds by resource path and keeps one clip per path for the run, so equal paths give equal
 * pointers. The sound file is first opened when its length is asked for.
 */
#include "engine/audio/AudioClip.h"

#include <sndfile.hh>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Run.h"

namespace velvaro {
namespace {

struct FoundClips {
    // Map entries stay where they are when others are added, which keeps the pointers handed out
    // valid.
    std::map<std::string, AudioClip, std::less<>> byPath;
};

}  // namespace

const AudioClip* AudioClip::Find(std::string_view path) {
    auto& clips = ForTheRun<FoundClips>().byPath;
    if (const auto found = clips.find(path); found != clips.end()) return &found->second;
    const auto file = Resources::Find(path, ".ogg");
    return file ? &clips.try_emplace(std::string(path), std::string(path), *file).first->second : nullptr;
}

float AudioClip::Length() const {
    if (!_length) {
        const SndfileHandle file(_file.c_str());
        // A file that is cut short claims the greatest length there is.
        const bool usable = !file.error() && file.channels() <= 2 && file.frames() != SF_COUNT_MAX;
        if (!usable) Log::Error("{}.ogg: not a whole mono or stereo sound", _path);
        // 66150 frames at 44100 a second give 1.5. The zero of a broken file is kept too, so its
        // error is logged once.
        _length = usable ? static_cast<float>(file.frames()) / file.samplerate() : 0;
    }
    return *_length;
}

void Codec<const AudioClip*>::Read(const Yaml& from, const AudioClip*& value, Node*) {
    // A null in the data means no sound; a name that is not found is an error.
    value = from.IsNull() ? nullptr : AudioClip::Find(from.Text());
    if (!value && !from.IsNull()) from.Fail(fmt::format("no sound \"{}\"", from.Text()));
}

}  // namespace velvaro
