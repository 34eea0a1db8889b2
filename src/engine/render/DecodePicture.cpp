/*
 * Decodes the bytes with SDL_image and copies them as RGBA into a new texture; a failed step gives
 * null.
 */
#include "engine/render/DecodePicture.h"

#include <SDL_image.h>
#include <cstring>

namespace velvaro {

std::unique_ptr<PixelTexture> DecodePicture(std::string_view bytes) {
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    // The 1 has SDL_image close the stream, even when loading fails.
    const Surface loaded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                         SDL_FreeSurface);
    if (!loaded) return nullptr;
    const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return nullptr;

    auto texture = std::make_unique<PixelTexture>(rgba->w, rgba->h);
    const auto* row = static_cast<const uint8_t*>(rgba->pixels);
    // The surface's rows may be padded, so the source moves on by its pitch.
    for (int y = 0; y < rgba->h; ++y, row += rgba->pitch)
        std::memcpy(texture->Edit(y, 1).data(), row, texture->RowBytes());
    return texture;
}

}  // namespace velvaro
