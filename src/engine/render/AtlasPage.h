// One texture of a baked atlas. Its pixels stay in their file except on their way to the renderer.
#pragma once

#include <future>
#include <string>

#include "engine/render/Texture.h"

namespace velvaro {

class AtlasPage final : public Texture {
public:
    AtlasPage(int width, int height, std::string path)
        : Texture(width, height, Content::Fixed), _path(std::move(path)) {}

    bool Prepare(int firstLevel) const override;
    // Throws ContentError when the file is missing or damaged.
    void Upload(TextureWriter& writer) const override;

private:
    // The halvings follow the full picture; one level past the last is the end.
    size_t StartOf(int level) const;

    std::string _path;
    // From this level to the last.
    mutable int _firstLevel = 0;
    mutable std::future<std::unique_ptr<uint8_t[]>> _pixels;
};

}  // namespace velvaro
