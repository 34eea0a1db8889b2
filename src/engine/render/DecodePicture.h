// Reads a picture that arrives while the game runs.
#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Texture.h"

namespace velvaro {

// From the bytes of a PNG or JPEG file; null when they are no picture.
std::unique_ptr<PixelTexture> DecodePicture(std::string_view bytes);

}  // namespace velvaro
