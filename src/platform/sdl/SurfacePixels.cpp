/*
 * Rotates premultiplied pictures and composites them on a 32-bit surface with the CPU. Premultiply
 * prepares a picture once, Turn resamples it into a box of its own, and BlendTurned lays that box
 * on the surface. Position, tint and fade enter only at the blend, so one turned result can serve
 * many draws. The surface writers do not check the format themselves: Writable has to hold first,
 * and a surface that SDL requires to be locked must already be locked.
 */
#include "platform/sdl/SurfacePixels.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace platform::sdl {

namespace {

// One 32-bit multiply then scales two channels at once: 255 * 256 = 65280 still fits a 16-bit
// lane.
constexpr std::uint32_t kLanes = 0x00ff00ffu;  // two 8-bit channels, each in a 16-bit lane

// x / 255, rounded, for x up to 255 * 255.
inline std::uint32_t Div255(std::uint32_t x) {
    // The added 128 rounds, and x >> 8 corrects for dividing by 256 instead of 255: 127 gives 0,
    // 128 gives 1, and 255 * 255 gives 255.
    x += 128;
    return (x + (x >> 8)) >> 8;
}

std::uint32_t* Row(SDL_Surface& surface, int y) {
    // The pitch counts bytes and may include padding, so the row offset is applied to a byte
    // pointer before the cast.
    return reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(surface.pixels) +
                                            static_cast<std::ptrdiff_t>(y) * surface.pitch);
}

// `area` cut to `clip` and to the surface; false when nothing is left.
bool CutTo(SDL_Rect& area, const SDL_Rect& clip, const SDL_Surface& surface) {
    const SDL_Rect whole{0, 0, surface.w, surface.h};
    // Once both cuts succeed, each row and column of `area` lies on the surface, which is why the
    // blend loop has no bounds tests.
    return SDL_IntersectRect(&area, &clip, &area) && SDL_IntersectRect(&area, &whole, &area);
}

}  // namespace

bool Writable(const SDL_Surface& surface) {
    const SDL_PixelFormat& f = *surface.format;
    // The alpha mask is not compared, so layouts with and without an alpha channel both pass.
    return surface.pixels && f.BytesPerPixel == 4 && f.Rmask == 0x00ff0000u && f.Gmask == 0x0000ff00u &&
           f.Bmask == 0x000000ffu;
}

std::vector<std::uint32_t> Premultiply(const SDL_Surface& pixels) {
    // The result is packed at w pixels a row, without the source's padding; Turn indexes it that
    // way.
    std::vector<std::uint32_t> out(static_cast<std::size_t>(pixels.w) * pixels.h);
    for (int y = 0; y < pixels.h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(pixels.pixels) +
                                                                 static_cast<std::ptrdiff_t>(y) * pixels.pitch);
        for (int x = 0; x < pixels.w; ++x) {
            const std::uint32_t p = row[x], a = p >> 24;
            // For example, a channel of 200 at alpha 128 becomes 25600 / 255, rounded to 100. At
            // alpha 0 the whole pixel becomes 0, the value the later loops skip.
            auto scale = [a](std::uint32_t c) { return Div255(c * a); };
            out[static_cast<std::size_t>(y) * pixels.w + x] =
                (a << 24) | (scale((p >> 16) & 0xff) << 16) | (scale((p >> 8) & 0xff) << 8) | scale(p & 0xff);
        }
    }
    return out;
}

void FillBox(SDL_Surface& surface, const SDL_Rect& area, Uint32 pixel) {
    SDL_Rect cut = area;
    const SDL_Rect whole{0, 0, surface.w, surface.h};
    if (!SDL_IntersectRect(&cut, &whole, &cut)) return;
    for (int y = cut.y; y < cut.y + cut.h; ++y) {
        std::uint32_t* p = Row(surface, y) + cut.x;
        // The value replaces all four bytes; nothing is blended, whatever its alpha.
        std::fill(p, p + cut.w, pixel);
    }
}

TurnedPixels Turn(const std::uint32_t* src, int w, int h, float degrees) {
    TurnedPixels out;
    // The empty result is a valid one: BlendTurned returns at once on it.
    if (!src || w <= 0 || h <= 0) return out;
    const float turn = degrees * 0.017453293f;
    const float cs = std::cos(turn), sn = std::sin(turn);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    // The turned rectangle's bounding box, a pixel wider all round for the mixing at its edges.
    const float bw = fw * std::fabs(cs) + fh * std::fabs(sn), bh = fw * std::fabs(sn) + fh * std::fabs(cs);
    // A 4 x 2 picture at 0 degrees gets x0 = y0 = -1, x1 = 5 and y1 = 3, a 6 x 4 box.
    const int x0 = static_cast<int>(std::floor(fw / 2.0f - bw / 2.0f)) - 1;
    const int y0 = static_cast<int>(std::floor(fh / 2.0f - bh / 2.0f)) - 1;
    const int x1 = static_cast<int>(std::ceil(fw / 2.0f + bw / 2.0f)) + 1;
    const int y1 = static_cast<int>(std::ceil(fh / 2.0f + bh / 2.0f)) + 1;
    out.box = SDL_Rect{x0, y0, x1 - x0, y1 - y0};
    out.pixels.assign(static_cast<std::size_t>(out.box.w) * out.box.h, 0u);
    // Reads outside the picture give clear pixels, so edges fade out; with premultiplied colour
    // this leaves no dark fringe.
    auto texel = [&](int x, int y) -> std::uint32_t {
        return (x < 0 || y < 0 || x >= w || y >= h) ? 0u : src[static_cast<std::ptrdiff_t>(y) * w + x];
    };
    // Picture coordinates in 1/65536 of a pixel, stepped along each row from the box's left edge.
    constexpr float kOne = 65536.0f;
    // One output pixel to the right moves cs across and sn down in the picture. The truncation
    // error builds up only along a row, as each row starts afresh from floats.
    const auto stepX = static_cast<std::int32_t>(cs * kOne), stepY = static_cast<std::int32_t>(sn * kOne);
    // The 16.16 format holds sizes up to 32767 in a signed 32-bit value.
    const std::int32_t limitX = w << 16, limitY = h << 16;
    for (int row = 0; row < out.box.h; ++row) {
        const float oy = static_cast<float>(y0 + row) + 0.5f - fh / 2.0f;
        // The half pixel added here and taken off below maps centre to centre, so at 0 degrees the
        // samples fall exactly on source pixels.
        const float ox = static_cast<float>(x0) + 0.5f - fw / 2.0f;
        // Turned back: the output turns clockwise (y down), so the picture is read counter-clockwise.
        auto ux = static_cast<std::int32_t>((ox * cs - oy * sn + fw / 2.0f - 0.5f) * kOne);
        auto uy = static_cast<std::int32_t>((ox * sn + oy * cs + fh / 2.0f - 0.5f) * kOne);
        std::uint32_t* dst = out.pixels.data() + static_cast<std::ptrdiff_t>(row) * out.box.w;
        for (int col = 0; col < out.box.w; ++col, ux += stepX, uy += stepY) {
            // Here no pixel of the picture has any weight. Positions between -1 and 0 go on, since
            // they still mix in the first row or column.
            if (ux <= -65536 || uy <= -65536 || ux >= limitX || uy >= limitY) continue;
            const int tx = ux >> 16, ty = uy >> 16;  // rounded down, below zero as well
            const std::uint32_t p00 = texel(tx, ty), p10 = texel(tx + 1, ty), p01 = texel(tx, ty + 1),
                                p11 = texel(tx + 1, ty + 1);
            if ((p00 | p10 | p01 | p11) == 0) continue;
            // Across, then down: each mix stays within its 16-bit lane.
            const auto fx = static_cast<std::uint32_t>(ux >> 12) & 15u, fy = static_cast<std::uint32_t>(uy >> 12) & 15u;
            auto across = [fx](std::uint32_t left, std::uint32_t right) {
                // The weights sum to 16, so a lane holds at most 255 * 16 = 4080. The mask removes
                // the bits that the shift drops from the upper lane into the lower.
                return ((left * (16 - fx) + right * fx) >> 4) & kLanes;
            };
            auto down = [fy](std::uint32_t top, std::uint32_t bottom) {
                return ((top * (16 - fy) + bottom * fy) >> 4) & kLanes;
            };
            const std::uint32_t rb = down(across(p00 & kLanes, p10 & kLanes), across(p01 & kLanes, p11 & kLanes));
            const std::uint32_t ag = down(across((p00 >> 8) & kLanes, (p10 >> 8) & kLanes),
                                          across((p01 >> 8) & kLanes, (p11 >> 8) & kLanes));
            dst[col] = (ag << 8) | rb;
        }
    }
    return out;
}

void BlendTurned(SDL_Surface& surface, const TurnedPixels& turned, int x, int y, const SDL_Rect& clip, Uint8 r,
                 Uint8 g, Uint8 b, Uint8 a) {
    if (a == 0 || turned.pixels.empty()) return;
    SDL_Rect area{x + turned.box.x, y + turned.box.y, turned.box.w, turned.box.h};
    if (!CutTo(area, clip, surface)) return;
    // The AND is 255 only when all four values are 255.
    const bool tinted = (r & g & b & a) != 255;
    // The tint with the fade folded in, as the colour is premultiplied.
    const std::uint32_t tr = Div255(r * a), tg = Div255(g * a), tb = Div255(b * a);
    for (int py = area.y; py < area.y + area.h; ++py) {
        std::uint32_t* out = Row(surface, py);
        // The cut area may start inside the box, so rows and columns are counted from the box's
        // corner, not from the area's.
        const std::uint32_t* in = turned.pixels.data() +
                                  static_cast<std::ptrdiff_t>(py - y - turned.box.y) * turned.box.w;
        const int left = x + turned.box.x;
        for (int px = area.x; px < area.x + area.w; ++px) {
            std::uint32_t s = in[px - left];
            if (s == 0) continue;
            if (tinted) {
                // Alpha and colour are both scaled by `a`, which keeps the pixel premultiplied:
                // alpha 128 faded by 128 becomes 64, and so does a full red under a white tint.
                const std::uint32_t sa = Div255((s >> 24) * a);
                s = (sa << 24) | (Div255(((s >> 16) & 0xff) * tr) << 16) | (Div255(((s >> 8) & 0xff) * tg) << 8) |
                    Div255((s & 0xff) * tb);
            }
            const std::uint32_t sa = s >> 24;
            // A strong fade can round a faint alpha down to 0.
            if (sa == 0) continue;
            // The picture's premultiplied colour plus the rest of what lies under it (in 256ths,
            // which keeps each sum within 255).
            const std::uint32_t d = out[px], keep = 256 - sa;
            // This relies on no colour exceeding its alpha. At alpha 128 a white background keeps
            // 255 * 128 / 256 = 127, and 127 + 128 = 255 cannot carry into the next channel. At
            // alpha 255 keep is 1 and nothing of the background remains.
            const std::uint32_t keptRb = (((d & kLanes) * keep) >> 8) & kLanes;
            const std::uint32_t keptAg = ((((d >> 8) & kLanes) * keep) >> 8) & kLanes;
            out[px] = (((s >> 8) & kLanes) + keptAg) << 8 | ((s & kLanes) + keptRb);
        }
    }
}

}  // namespace platform::sdl
