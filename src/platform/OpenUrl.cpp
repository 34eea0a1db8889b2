/*
 * Passes the address to SDL and logs a warning if that fails.
 */
#include "platform/OpenUrl.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace velvaro {

void OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("The link could not be opened: {}", SDL_GetError());
}

}  // namespace velvaro
