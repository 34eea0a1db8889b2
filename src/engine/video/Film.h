// An Ogg Theora file among the assets, whose pictures are decoded when they are asked for.
#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Texture.h"

namespace velvaro {

class Film {
public:
    // By resource path. Throws ContentError when the film is missing or malformed.
    explicit Film(std::string_view path);
    ~Film();

    double Duration() const;
    // Always the same texture. Where the film is damaged, it is one error and keeps the last good picture.
    const Texture& PictureAt(double time);

private:
    struct Decoder;

    std::unique_ptr<Decoder> _decoder;
    PixelTexture _picture;
};

}  // namespace velvaro
