// The window's own pixel writing: pictures turned round their centre the way the screen turns
// them, and blended, tinted and faded over a surface within a clip.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/SurfacePixels.h"

namespace {

using platform::sdl::BlendTurned;
using platform::sdl::Turn;
using platform::sdl::TurnedPixels;

// Reads a pixel by its position relative to the unturned picture's top left corner, which may be
// negative. With a box at (-1, -1) and 5 wide, (0, 0) is index 1 * 5 + 1 = 6. There is no bounds
// check, so the position must lie inside the box.
std::uint32_t At(const TurnedPixels& t, int x, int y) {
    return t.pixels[static_cast<std::size_t>(y - t.box.y) * t.box.w + (x - t.box.x)];
}

TEST(SurfacePixels, UnturnedPictureKeepsItsPixelsInsideAClearBorder) {
    const std::vector<std::uint32_t> picture = {0xff102030u, 0x80402010u, 0xff000000u,
                                                0x00000000u, 0xffffffffu, 0x40101010u};
    // The box is one pixel larger on each side: a 3 by 2 picture gives 5 by 4, starting at (-1,
    // -1).
    const TurnedPixels t = Turn(picture.data(), 3, 2, 0.0f);
    ASSERT_EQ(t.box.x, -1);
    ASSERT_EQ(t.box.y, -1);
    ASSERT_EQ(t.box.w, 5);
    ASSERT_EQ(t.box.h, 4);
    for (int y = -1; y <= 2; ++y) {
        for (int x = -1; x <= 3; ++x) {
            const bool inside = x >= 0 && x < 3 && y >= 0 && y < 2;
            EXPECT_EQ(At(t, x, y), inside ? picture[static_cast<std::size_t>(y * 3 + x)] : 0u) << x << ", " << y;
        }
    }
}

TEST(SurfacePixels, QuarterTurnIsCounterClockwiseOnScreen) {
    // A row of three turned a quarter counter-clockwise stands as a column, its right end on top.
    const std::uint32_t a = 0xff0000ffu, b = 0xff00ff00u, c = 0xffff0000u;
    const std::vector<std::uint32_t> row = {a, b, c};
    const TurnedPixels t = Turn(row.data(), 3, 1, 90.0f);
    // The row's centre (1.5, 0.5) stays: the column is x = 1, y = -1 (top) to 1 (bottom).
    EXPECT_EQ(At(t, 1, -1), c);
    EXPECT_EQ(At(t, 1, 0), b);
    EXPECT_EQ(At(t, 1, 1), a);
    // Before the turn these two places held the row's ends a and c; now they must be clear.
    EXPECT_EQ(At(t, 0, 0), 0u);
    EXPECT_EQ(At(t, 2, 0), 0u);
}

TEST(SurfacePixels, BlendingOverTheSurface) {
    struct Case {
        const char* why;
        std::uint32_t picture;  // premultiplied
        Uint8 r, g, b, a;
        std::uint32_t expected;  // over 0xff204060
    };
    // Worked for "half over": the picture's alpha is 128, so 127/255 of the surface stays. Red is
    // 0x40 + 0x20 * 127/255 = 0x50, green 0x40 * 127/255 = 0x20 and blue 0x60 * 127/255 = 0x30,
    // rounded. Fading an opaque 0x80 red by 128/255 gives the same premultiplied pixel, hence the
    // same result.
    const Case cases[] = {
        {"opaque replaces", 0xff112233u, 255, 255, 255, 255, 0xff112233u},
        {"clear leaves", 0x00000000u, 255, 255, 255, 255, 0xff204060u},
        {"half over: half of each", 0x80400000u, 255, 255, 255, 255, 0xff502030u},
        {"faded to half", 0xff800000u, 255, 255, 255, 128, 0xff502030u},
        {"tinted: the channel scaled", 0xff80ff40u, 255, 0, 128, 255, 0xff800020u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface, nullptr);
        SDL_FillRect(surface, nullptr, 0xff204060u);
        const std::vector<std::uint32_t> one = {c.picture};
        const TurnedPixels t = Turn(one.data(), 1, 1, 0.0f);
        BlendTurned(*surface, t, 1, 1, SDL_Rect{0, 0, 4, 4}, c.r, c.g, c.b, c.a);
        const auto* px = static_cast<const std::uint32_t*>(surface->pixels);
        // SDL gives the pitch in bytes and may pad rows, so the row step in pixels comes from it
        // and not from the width.
        const int pitch = surface->pitch / 4;
        EXPECT_EQ(px[1 * pitch + 1], c.expected);
        EXPECT_EQ(px[0], 0xff204060u);  // the clear border leaves the rest
        SDL_FreeSurface(surface);
    }
}

TEST(SurfacePixels, BlendingStaysWithinTheClip) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 6, 6, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, 0xff000000u);
    const std::vector<std::uint32_t> square(16, 0xffffffffu);
    // The square covers 1 to 4 in both directions. The clip allows x 2 to 3 and y 2 to 11, beyond
    // the surface's last row, so x is cut by the clip on both sides while y ends with the square
    // at 4.
    BlendTurned(*surface, Turn(square.data(), 4, 4, 0.0f), 1, 1, SDL_Rect{2, 2, 2, 10}, 255, 255, 255, 255);
    const auto* px = static_cast<const std::uint32_t*>(surface->pixels);
    const int pitch = surface->pitch / 4;
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x) {
            const bool painted = x >= 2 && x < 4 && y >= 2 && y < 5;
            EXPECT_EQ(px[y * pitch + x], painted ? 0xffffffffu : 0xff000000u) << x << ", " << y;
        }
    }
    SDL_FreeSurface(surface);
}

}  // namespace
