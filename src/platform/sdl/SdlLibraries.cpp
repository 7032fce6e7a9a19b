/*
 * Only a failure of SDL itself leaves ok false: missing PNG or text support is logged and the
 * object still counts as started.
 */
#include "platform/sdl/SdlLibraries.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <string>

#include "platform/Log.h"

namespace platform::sdl {

SdlLibraries::SdlLibraries(Uint32 flags) {
    if (SDL_Init(flags) != 0) {
        Log::Warning(std::string("cannot start SDL: ") + SDL_GetError());
        return;
    }
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) Log::Warning(std::string("no PNG support: ") + IMG_GetError());
    if (TTF_Init() != 0) Log::Warning(std::string("no text support: ") + TTF_GetError());
    ok = true;
}

SdlLibraries::~SdlLibraries() {
    if (!ok) return;
    // TTF_Init can have failed with ok true, so the text library is closed only if running.
    if (TTF_WasInit()) TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

}  // namespace platform::sdl
