#pragma once
// Drawing straight on the pixels of a 32-bit surface whose red, green and blue lie in its low three
// bytes (ARGB8888, RGB888): where SDL's software renderer is slow, the window's drawer writes the
// pixels itself. Pictures come premultiplied (colour times alpha), 32 bits ARGB.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace platform::sdl {

// True when the surface's pixels can be written by the functions below.
bool Writable(const SDL_Surface& surface);

// A picture's pixels (ARGB8888) with red, green and blue premultiplied by alpha.
std::vector<std::uint32_t> Premultiply(const SDL_Surface& pixels);

// Fills `area` (cut to the surface) with one pixel value.
void FillBox(SDL_Surface& surface, const SDL_Rect& area, Uint32 pixel);

// A picture turned round its centre: its pixels over `box`, placed relative to the picture's own
// top-left corner (y down); empty where nothing of the picture lands.
struct TurnedPixels {
    SDL_Rect box{};
    std::vector<std::uint32_t> pixels;  // premultiplied, box.w x box.h
};

// Turns a w x h premultiplied picture by `degrees` (counter-clockwise on a y-up screen, so
// clockwise on the y-down output): each output pixel's centre taken back to the picture, where
// the four nearest pixels are mixed (in sixteenths of a pixel); outside the picture is clear.
TurnedPixels Turn(const std::uint32_t* premultiplied, int w, int h, float degrees);

// Blends a turned picture whose top-left corner lies at (x, y) over the surface, within `clip`,
// tinted by r, g, b and faded by a (255: as it is).
void BlendTurned(SDL_Surface& surface, const TurnedPixels& turned, int x, int y, const SDL_Rect& clip, Uint8 r,
                 Uint8 g, Uint8 b, Uint8 a);

}  // namespace platform::sdl
