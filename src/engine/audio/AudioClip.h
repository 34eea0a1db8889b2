// An Ogg file among the assets. Clips are handed round as const AudioClip*, which holds for the run. Looking one up
// reads nothing.
#pragma once

#include <filesystem>

#include "engine/core/Codec.h"

namespace velvaro {

class AudioClip {
public:
    // By resource path; null when there is none.
    static const AudioClip* Find(std::string_view path);

    AudioClip(std::string path, std::filesystem::path file) : _path(std::move(path)), _file(std::move(file)) {}

    const std::string& Path() const { return _path; }
    const std::filesystem::path& File() const { return _file; }
    // In seconds. A broken file is one error and lasts no time.
    float Length() const;

private:
    std::string _path;
    std::filesystem::path _file;
    mutable std::optional<float> _length;
};

template <>
struct Codec<const AudioClip*> {
    static void Read(const Yaml& from, const AudioClip*& value, Node* scope);
};

}  // namespace velvaro
