#pragma once
// A colour channel of 0 to 1 as the byte SDL takes.
#include <SDL.h>

#include <algorithm>

namespace platform::sdl {

inline Uint8 ToByte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace platform::sdl
