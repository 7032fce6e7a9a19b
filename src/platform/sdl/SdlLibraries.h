#pragma once
// SDL with its image and text libraries, started for the lifetime of the object and shut down in
// reverse. A failed start is logged and leaves `ok` false.
#include <SDL.h>

namespace platform::sdl {

struct SdlLibraries {
    bool ok = false;
    explicit SdlLibraries(Uint32 flags);
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;
};

}  // namespace platform::sdl
