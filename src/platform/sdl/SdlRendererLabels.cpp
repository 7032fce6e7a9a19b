// The window drawer's labels: rich text laid out in lines (wrapped at the label's width), drawn
// once into a picture kept for as long as the label shows it, and placed inside the label's box.
#include <cmath>
#include <cstdio>

#include "platform/sdl/ColorBytes.h"
#include "platform/sdl/SdlRenderer.h"

namespace platform::sdl {

namespace {

// One stretch of a laid-out line in a single colour.
struct Piece {
    std::string text;
    Color color;
};
struct Line {
    std::vector<Piece> pieces;
    int width = 0;
};

// An empty string, or one SDL_ttf cannot measure, counts as 0 wide, so it takes no room in a line
// instead of stopping the layout.
int Measure(TTF_Font* font, const std::string& s) {
    int w = 0, h = 0;
    if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Text of the same colour as the line's last piece is joined to it, so a one-colour line ends up
// as a single piece, measured and rendered in one go. Empty strings add no piece, and addWord
// relies on this: a line without pieces is one where nothing has been placed yet.
void Append(Line& line, const std::string& s, Color c) {
    if (s.empty()) return;
    if (!line.pieces.empty() && line.pieces.back().color == c) {
        line.pieces.back().text += s;
    } else {
        line.pieces.push_back({s, c});
    }
}

// Pieces are measured one by one and summed, as LabelPicture also renders them one by one and
// moves on by each one's width.
int LineWidth(TTF_Font* font, const Line& line) {
    int w = 0;
    for (const Piece& p : line.pieces) w += Measure(font, p.text);
    return w;
}

// Colour runs -> lines: '\n' breaks a line; words wrap at wrapWidth pixels (0: no wrapping).
std::vector<Line> Layout(TTF_Font* font, const std::vector<Text::Run>& runs, int wrapWidth) {
    // Starts with one line, so lines.back() is valid throughout and even an empty label is one
    // line high.
    std::vector<Line> lines(1);
    std::string pendingSpace;
    Color pendingColor;
    auto addWord = [&](const std::string& word, Color c) {
        Line& line = lines.back();
        // Only a line that already holds something is broken, so a word wider than wrapWidth
        // stands on a line of its own and sticks out instead of being split. With wrapWidth 100, a
        // line of 70, a space of 5 and a word of 30 make 105, so the word moves down.
        if (wrapWidth > 0 && !line.pieces.empty()) {
            int now = LineWidth(font, line);
            int more = Measure(font, pendingSpace) + Measure(font, word);
            if (now + more > wrapWidth) {
                lines.emplace_back();
                // The gap at the break is dropped, so the wrapped line starts with its word.
                pendingSpace.clear();
            }
        }
        Append(lines.back(), pendingSpace, pendingColor);
        pendingSpace.clear();
        Append(lines.back(), word, c);
    };
    for (const Text::Run& run : runs) {
        std::size_t i = 0;
        const std::string& s = run.text;
        while (i < s.size()) {
            if (s[i] == '\n') {
                lines.emplace_back();
                pendingSpace.clear();
                ++i;
            } else if (s[i] == ' ') {
                std::size_t j = s.find_first_not_of(' ', i);
                if (j == std::string::npos) j = s.size();
                // Leading spaces of a line are kept as written.
                pendingSpace += s.substr(i, j - i);
                // Spaces wait here until a word follows; those at the end of a line or of the text
                // are never added, so they don't widen it or shift a centred or right-aligned
                // line. A gap spread over two runs takes the colour of the later one.
                pendingColor = run.color;
                i = j;
            } else {
                std::size_t j = s.find_first_of(" \n", i);
                if (j == std::string::npos) j = s.size();
                addWord(s.substr(i, j - i), run.color);
                i = j;
            }
        }
    }
    for (Line& line : lines) line.width = LineWidth(font, line);
    return lines;
}

}  // namespace

SdlRenderer::CachedTexture* SdlRenderer::TextTexture(const Text& text, int pixels, int wrapWidth, bool draw) {
    // Most labels show the same as at the last frame: their picture is found without a key.
    LastLabel& last = labels_[&text];
    const Uint8 r = ToByte(text.color.r), g = ToByte(text.color.g), b = ToByte(text.color.b);
    // The frame test must come before the entry is looked into: an entry asked for in this frame
    // or the last one cannot have been evicted yet, while an older pointer may lead nowhere. A
    // label only measured so far falls through once its picture is wanted.
    if (last.entry && last.frame + 1 >= frame_ && last.pixels == pixels && last.wrap == wrapWidth &&
        last.align == text.align && last.r == r && last.g == g && last.b == b && last.text == text.text &&
        (last.entry->drawn || !draw)) {
        last.frame = frame_;
        last.entry->lastUsed = frame_;
        return last.entry;
    }
    CachedTexture* found = LabelPicture(text, pixels, wrapWidth, draw);
    // Without a font nothing is remembered, so the next call tries again.
    if (found) {
        found->lastUsed = frame_;
        last = LastLabel{text.text, pixels, wrapWidth, text.align, r, g, b, found, frame_};
    }
    return found;
}

SdlRenderer::CachedTexture* SdlRenderer::LabelPicture(const Text& text, int pixels, int wrapWidth, bool draw) {
    char tail[96];
    // The key is the text followed by size, wrap width, alignment and colour, each after a \x1f
    // separator, so labels that look alike share one picture. Alpha is left out, hence a fading
    // label keeps its picture. Three ints of at most 11 characters, six hex digits and the
    // separators fit easily in 96 bytes.
    std::snprintf(tail, sizeof tail, "\x1f%d\x1f%d\x1f%d\x1f%02x%02x%02x", pixels, wrapWidth,
                  static_cast<int>(text.align), ToByte(text.color.r), ToByte(text.color.g), ToByte(text.color.b));
    std::string key = text.text + tail;
    auto it = texts_.find(key);
    if (it != texts_.end() && (it->second.drawn || !draw)) return &it->second;

    TTF_Font* font = FontOfSize(pixels);
    if (!font) return nullptr;
    Color base = text.color;
    base.a = 1.0f;  // the label's own alpha is applied when drawing
    std::vector<Line> lines = Layout(font, Text::ParseRichText(text.text, base), wrapWidth);
    int skip = TTF_FontLineSkip(font);
    int width = 0;
    for (const Line& l : lines) width = std::max(width, l.width);
    int height = skip * static_cast<int>(lines.size());
    if (it == texts_.end()) {
        // Measured first: a label off screen needs its size only, and is drawn when it shows.
        CachedTexture measured;
        if (width > 0 && height > 0) {
            measured.w = width;
            measured.h = height;
        }
        it = texts_.emplace(std::move(key), measured).first;
    }
    CachedTexture& entry = it->second;
    if (!draw || entry.drawn) return &entry;
    // Set before the drawing is tried, so a picture that cannot be made is not tried again at
    // every frame; its texture stays null and PlaceText then reports nothing to show.
    entry.drawn = true;
    if (width > 0 && height > 0) {
        SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (canvas) {
            SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 0, 0, 0, 0));
            int y = 0;
            for (const Line& line : lines) {
                int x = 0;
                // Lines are aligned within the widest one, not within the object's box, which
                // PlaceText handles. With a widest line of 200, a line of 120 starts at 40 when
                // centred and at 80 when right-aligned.
                if (text.align == Text::Align::Center) x = (width - line.width) / 2;
                if (text.align == Text::Align::Right) x = width - line.width;
                for (const Piece& p : line.pieces) {
                    SDL_Color fg{ToByte(p.color.r), ToByte(p.color.g), ToByte(p.color.b), ToByte(p.color.a)};
                    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, p.text.c_str(), fg);
                    if (!glyphs) continue;
                    // Pieces never overlap: copy them as they are onto the clear canvas.
                    SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
                    SDL_Rect at{x, y, glyphs->w, glyphs->h};
                    SDL_BlitSurface(glyphs, nullptr, canvas, &at);
                    x += glyphs->w;
                    SDL_FreeSurface(glyphs);
                }
                // An empty line moves down by the same step, which keeps blank lines in the text
                // visible.
                y += skip;
            }
            entry.texture = SDL_CreateTextureFromSurface(renderer_, canvas);
            if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
            SDL_FreeSurface(canvas);
        }
    }
    return &entry;
}

SdlRenderer::CachedTexture* SdlRenderer::PlaceText(const Text& text, const SDL_FRect& r, const State& s,
                                                   SDL_FRect& dst, bool draw) {
    if (text.text.empty()) return nullptr;
    // The font is opened at the size seen on screen, so the picture needs no scaling: 40 units at
    // scale 1 and 0.5 pixels per unit give 20 pixels. A mirrored object has a negative scale,
    // hence the absolute value.
    int pixels = static_cast<int>(std::lround(text.fontSize * std::fabs(s.sy) * box_.scale));
    if (pixels < 1) return nullptr;
    // A box less than a pixel wide gives 0, which Layout takes as no wrapping.
    int wrap = r.w >= 1.0f ? static_cast<int>(r.w) : 0;
    CachedTexture* t = TextTexture(text, pixels, wrap, draw);
    if (!t || t->w <= 0 || t->h <= 0 || (draw && !t->texture)) return nullptr;
    t->lastUsed = frame_;
    // A label wider than its box hangs over equally on both sides when centred: 140 in a box of
    // 100 starts 20 pixels left of it.
    float x = r.x + (r.w - t->w) / 2.0f;
    if (text.align == Text::Align::Left) x = r.x;
    if (text.align == Text::Align::Right) x = r.x + r.w - t->w;
    // Whole-pixel corners and the picture's own size let it be copied pixel for pixel, without
    // blurring.
    dst = SDL_FRect{std::round(x), std::round(r.y + (r.h - t->h) / 2.0f), static_cast<float>(t->w),
                    static_cast<float>(t->h)};
    return t;
}

void SdlRenderer::EvictUnused() {
    // Labels that change every frame (counters) would pile up: drop what has not shown lately.
    for (auto it = texts_.begin(); it != texts_.end();) {
        // The 120 is added to the old frame, not taken from the current one, as the unsigned
        // counter would wrap below zero during the first 120 frames. A picture last used at frame
        // 100 goes at frame 221.
        if (it->second.lastUsed + 120 < frame_) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = labels_.begin(); it != labels_.end();) {
        // A label's frame is never later than its picture's lastUsed, so when a picture is dropped
        // above, the labels still pointing to it are dropped here in the same call. Keep both
        // limits equal, or pointers to erased entries would remain.
        if (it->second.frame + 120 < frame_) {
            it = labels_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform::sdl
