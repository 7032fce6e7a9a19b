#include "platform/sdl/SdlRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/RedrawRegions.h"
#include "platform/Screen.h"
#include "platform/ScreenObject.h"
#include "platform/ScrollRect.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/Toggle.h"
#include "platform/sdl/SurfacePixels.h"

namespace platform::sdl {

namespace {

const char* const kTextFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
// The colour emoji font only carries a bitmap strike at this size; we scale its pictures.
constexpr int kEmojiStrike = 109;
constexpr float kDisabledDim = 0.55f;
constexpr float kDisabledAlpha = 0.7f;
// Boxes of at least this many pixels are checked for hiding what lies under them.
constexpr int kLargeCover = 64 * 64;
// Within a region drawn again, the opaque boxes checked for hiding what lies under them.
constexpr std::size_t kCoversPerRegion = 16;

Uint8 ToByte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{};
    if (!SDL_IntersectRect(&a, &b, &out)) out = SDL_Rect{a.x, a.y, 0, 0};
    return out;
}

SDL_Rect ToPixels(const SDL_FRect& r) {
    int x0 = static_cast<int>(std::floor(r.x));
    int y0 = static_cast<int>(std::floor(r.y));
    int x1 = static_cast<int>(std::ceil(r.x + r.w));
    int y1 = static_cast<int>(std::ceil(r.y + r.h));
    return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

// The pixels a box turned by `degrees` round its centre may touch (y down on the output), one
// pixel wider all round for the smoothing of turned edges.
SDL_Rect TurnedBounds(const SDL_FRect& r, float degrees) {
    SDL_FRect box = r;
    if (degrees != 0.0f) {
        const float turn = degrees * 0.017453293f;
        const float c = std::fabs(std::cos(turn)), sn = std::fabs(std::sin(turn));
        const float w = r.w * c + r.h * sn, h = r.w * sn + r.h * c;
        box = SDL_FRect{r.x + r.w / 2.0f - w / 2.0f, r.y + r.h / 2.0f - h / 2.0f, w, h};
    }
    // A turned picture is drawn through a turned copy whose size is rounded up: more room.
    const int margin = degrees != 0.0f ? 3 : 1;
    SDL_Rect out = ToPixels(box);
    return SDL_Rect{out.x - margin, out.y - margin, out.w + 2 * margin, out.h + 2 * margin};
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{};
    SDL_UnionRect(&a, &b, &out);
    return out;
}

// One stretch of a laid-out line in a single colour.
struct Piece {
    std::string text;
    Color color;
};
struct Line {
    std::vector<Piece> pieces;
    int width = 0;
};

int Measure(TTF_Font* font, const std::string& s) {
    int w = 0, h = 0;
    if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

void Append(Line& line, const std::string& s, Color c) {
    if (s.empty()) return;
    if (!line.pieces.empty() && line.pieces.back().color == c) {
        line.pieces.back().text += s;
    } else {
        line.pieces.push_back({s, c});
    }
}

int LineWidth(TTF_Font* font, const Line& line) {
    int w = 0;
    for (const Piece& p : line.pieces) w += Measure(font, p.text);
    return w;
}

// Colour runs -> lines: '\n' breaks a line; words wrap at wrapWidth pixels (0: no wrapping).
std::vector<Line> Layout(TTF_Font* font, const std::vector<Text::Run>& runs, int wrapWidth) {
    std::vector<Line> lines(1);
    std::string pendingSpace;
    Color pendingColor;
    auto addWord = [&](const std::string& word, Color c) {
        Line& line = lines.back();
        if (wrapWidth > 0 && !line.pieces.empty()) {
            int now = LineWidth(font, line);
            int more = Measure(font, pendingSpace) + Measure(font, word);
            if (now + more > wrapWidth) {
                lines.emplace_back();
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

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::string assetDir, std::function<SDL_Surface*()> target)
    : renderer_(renderer), assetDir_(std::move(assetDir)), target_(std::move(target)) {}

SdlRenderer::~SdlRenderer() {
    if (canvas_) SDL_DestroyTexture(canvas_);
    for (auto& [key, t] : sprites_) {
        if (t.texture) SDL_DestroyTexture(t.texture);
        for (auto& [size, copy] : t.sized) {
            if (copy.texture) SDL_DestroyTexture(copy.texture);
        }
        if (t.pixels) SDL_FreeSurface(t.pixels);
    }
    for (auto& [key, t] : texts_) {
        if (t.texture) SDL_DestroyTexture(t.texture);
    }
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
    if (emojiFont_) TTF_CloseFont(emojiFont_);
}

bool SdlRenderer::Init() {
    SDL_RendererInfo info{};
    presized_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Warning(std::string("text rendering unavailable: ") + TTF_GetError());
        fontMissing_ = true;
        return false;
    }
    if (!FontOfSize(40)) return false;
    emojiFont_ = TTF_OpenFont(kEmojiFont, kEmojiStrike);
    if (!emojiFont_) Log::Warning(std::string("emoji pictures unavailable: ") + TTF_GetError());
    return true;
}

TTF_Font* SdlRenderer::FontOfSize(int pixels) {
    if (fontMissing_) return nullptr;
    pixels = std::clamp(pixels, 4, 512);
    auto it = fonts_.find(pixels);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(kTextFont, pixels);
    if (!font) {
        Log::Warning(std::string("cannot open the text font ") + kTextFont + ": " + TTF_GetError());
        fontMissing_ = true;
        return nullptr;
    }
    fonts_[pixels] = font;
    return font;
}

bool SdlRenderer::Draw(const ScreenObject& root) {
    ++frame_;
    SDL_Surface* surface = target_ ? target_() : nullptr;
    surface_ = surface && Writable(*surface) ? surface : nullptr;
    SDL_GetRendererOutputSize(renderer_, &outW_, &outH_);
    box_ = Letterbox::Fit(outW_, outH_, kDesignWidth, kDesignHeight);
    Screen::width = outW_;
    Screen::height = outH_;

    drawn_.clear();
    scrolling_.clear();
    items_.clear();
    State top;
    // Nothing shows in the letterbox bars (panels parked off screen stay hidden).
    top.clip = ToPixels(SDL_FRect{box_.originX, box_.originY, kDesignWidth * box_.scale, kDesignHeight * box_.scale});
    if (root.activeSelf()) Lay(root, top);
    HideCovered();

    const bool fresh = target_ ? KeptOnSurface(surface) : PrepareCanvas();
    if (canvas_) SDL_SetRenderTarget(renderer_, canvas_);
    const std::vector<PixelRect> regions = PaintRegions(fresh);
    painted_.clear();
    for (const PixelRect& r : regions) {
        painted_.push_back(SDL_Rect{r.x, r.y, r.w, r.h});
        Paint(painted_.back());
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderFlush(renderer_);
    const bool painted = fresh || outputLost_ || !regions.empty();
    outputLost_ = false;
    if (canvas_) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderSetClipRect(renderer_, nullptr);
        if (painted) {
            SDL_RenderCopy(renderer_, canvas_, nullptr, nullptr);
            painted_ = {SDL_Rect{0, 0, outW_, outH_}};
        }
    }
    last_.swap(items_);
    if (frame_ % 60 == 0) {
        EvictUnused();
        EvictUnusedSizes();
    }
    return painted;
}

// The pixels a plain box is sure to paint over: its rectangle less a pixel all round (its edges
// are rounded either way), within its clip; empty when it is not an opaque unturned box.
SDL_Rect SdlRenderer::Cover(const Item& item) {
    if (!item.image || item.s.degrees != 0.0f || ToByte(item.imageColor.a * item.s.alpha) != 255) return {};
    if (item.picture) return {};  // a picture may have see-through pixels
    const SDL_FRect& r = item.rect;
    const int x0 = static_cast<int>(std::ceil(r.x)) + 1, y0 = static_cast<int>(std::ceil(r.y)) + 1;
    const int x1 = static_cast<int>(std::floor(r.x + r.w)) - 1, y1 = static_cast<int>(std::floor(r.y + r.h)) - 1;
    if (x1 <= x0 || y1 <= y0) return {};
    return Intersect(SDL_Rect{x0, y0, x1 - x0, y1 - y0}, item.s.clip);
}

void SdlRenderer::HideCovered() {
    // Walking from the top down, every large opaque box hides what lies wholly under it; what
    // still shows loads its picture.
    std::vector<SDL_Rect> covers;
    for (std::size_t i = items_.size(); i-- > 0;) {
        Item& item = items_[i];
        if (item.bounds.w <= 0 || item.bounds.h <= 0) continue;
        for (const SDL_Rect& c : covers) {
            if (item.bounds.x >= c.x && item.bounds.y >= c.y && item.bounds.x + item.bounds.w <= c.x + c.w &&
                item.bounds.y + item.bounds.h <= c.y + c.h) {
                item.bounds = SDL_Rect{};
                break;
            }
        }
        if (item.bounds.w <= 0) continue;
        // A picture loads when it first shows.
        if (item.image && !item.sprite.empty()) {
            const CachedTexture* t = SpriteTexture(item.sprite);
            item.picture = t && t->texture;
        }
        const SDL_Rect c = Cover(item);
        if (c.w * c.h >= kLargeCover) covers.push_back(c);
    }
}

bool SdlRenderer::KeptOnSurface(SDL_Surface* surface) {
    // The picture stays on the surface drawn on: drawn whole again when the surface is new or was
    // resized, or its picture was lost.
    const bool fresh = outputLost_ || !surface || surface != lastSurface_ || canvasW_ != outW_ || canvasH_ != outH_;
    lastSurface_ = surface;
    canvasW_ = outW_;
    canvasH_ = outH_;
    return fresh;
}

bool SdlRenderer::PrepareCanvas() {
    if (canvasUnavailable_) return true;
    if (canvas_ && canvasW_ == outW_ && canvasH_ == outH_) return false;
    if (canvas_) SDL_DestroyTexture(canvas_);
    canvas_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, outW_, outH_);
    if (!canvas_) {
        // Without a canvas the picture is drawn whole on the output at every frame.
        Log::Warning(std::string("drawing the whole picture at every frame: ") + SDL_GetError());
        canvasUnavailable_ = true;
        return true;
    }
    SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
    canvasW_ = outW_;
    canvasH_ = outH_;
    return true;
}

std::vector<PixelRect> SdlRenderer::ChangedRegions(bool fresh) const {
    RedrawRegions regions({0, 0, outW_, outH_});
    const bool sameObjects =
        last_.size() == items_.size() &&
        std::equal(last_.begin(), last_.end(), items_.begin(),
                   [](const Item& a, const Item& b) { return a.object == b.object; });
    if (fresh || !sameObjects) {
        regions.AddAll();
        return regions.Regions();
    }
    auto add = [&](const SDL_Rect& r) { regions.Add({r.x, r.y, r.w, r.h}); };
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (last_[i].SameLook(items_[i])) continue;
        add(last_[i].bounds);
        add(items_[i].bounds);
    }
    return regions.Regions();
}

// A scaled picture cut by a region's edge is sampled a little differently from the same picture
// drawn whole, which would show as a seam: a region grows until every unturned picture it
// touches lies wholly inside it. (Boxes, labels and turned pictures come out the same cut or not.)
// The software renderer needs none of this: it draws pictures from copies already scaled.
PixelRect SdlRenderer::WholePictures(PixelRect region) const {
    SDL_Rect at{region.x, region.y, region.w, region.h};
    for (bool grown = true; grown;) {
        grown = false;
        for (const Item& item : items_) {
            if (!item.picture || item.s.degrees != 0.0f || !SDL_HasIntersection(&item.bounds, &at)) continue;
            const SDL_Rect both = Union(at, item.bounds);
            if (both.x == at.x && both.y == at.y && both.w == at.w && both.h == at.h) continue;
            at = both;
            grown = true;
        }
    }
    return {at.x, at.y, at.w, at.h};
}

std::vector<PixelRect> SdlRenderer::PaintRegions(bool fresh) const {
    // Grown regions may overlap: each is drawn whole from the bottom up, so an overlap is only
    // drawn twice, never wrongly; when they add up to more than the output, one pass is cheaper.
    std::vector<PixelRect> regions = ChangedRegions(fresh);
    long long covered = 0;
    for (PixelRect& r : regions) {
        if (!presized_) r = WholePictures(r);
        covered += static_cast<long long>(r.w) * r.h;
    }
    if (covered >= static_cast<long long>(outW_) * outH_) return {PixelRect{0, 0, outW_, outH_}};
    return regions;
}


void SdlRenderer::Paint(const SDL_Rect& region) {
    // The region is drawn again from the bottom up: black, then every object that reaches into it,
    // from the topmost box that hides all of it (then the black is hidden as well). Walking down
    // from the top first, what lies wholly under an opaque box within the region is left out.
    shownHere_.clear();
    std::vector<SDL_Rect>& covers = coversHere_;
    covers.clear();
    bool filled = false;
    for (std::size_t i = items_.size(); i-- > 0;) {
        const Item& item = items_[i];
        SDL_Rect part{};
        if (!SDL_IntersectRect(&item.bounds, &region, &part)) continue;
        const bool hidden = std::any_of(covers.begin(), covers.end(), [&](const SDL_Rect& c) {
            return part.x >= c.x && part.y >= c.y && part.x + part.w <= c.x + c.w && part.y + part.h <= c.y + c.h;
        });
        if (hidden) continue;
        shownHere_.push_back(i);
        SDL_Rect cover = Cover(item), inside{};
        if (!SDL_IntersectRect(&cover, &region, &inside)) continue;
        if (inside.x == region.x && inside.y == region.y && inside.w == region.w && inside.h == region.h) {
            filled = true;
            break;
        }
        if (covers.size() < kCoversPerRegion) covers.push_back(inside);
    }
    if (!filled) {
        clip_ = region;
        if (CanWrite()) {
            WriteBox(region, 0, 0, 0);
        } else {
            SDL_RenderSetClipRect(renderer_, &region);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
            SDL_RenderFillRect(renderer_, &region);
        }
    }
    for (auto it = shownHere_.rbegin(); it != shownHere_.rend(); ++it) {
        const Item& item = items_[*it];
        clip_ = Intersect(item.s.clip, region);
        SDL_RenderSetClipRect(renderer_, &clip_);
        DrawItem(item);
    }
}

void SdlRenderer::DrawItem(const Item& item) {
    const ScreenObject& o = *item.object;
    if (item.image) DrawImage(*o.image(), item.rect, item.s);
    if (o.toggle()) DrawToggleMark(item.toggleOn, item.rect, item.s);
    if (o.slider()) DrawSliderBar(item.sliderFraction, item.rect, item.s);
    if (o.text()) DrawText(*o.text(), item.rect, item.s);
}

void SdlRenderer::Lay(const ScreenObject& o, State parent) {
    if (!o.activeSelf()) return;
    Vec3 local = o.localPosition;
    State s = parent;
    if (const Animator* anim = o.animator(); anim && anim->controller()) {
        const AnimatorController& c = *anim->controller();
        if (c.kind == AnimatorController::Kind::Slide) {
            local.x += c.hiddenOffset.x * anim->progress();
            local.y += c.hiddenOffset.y * anim->progress();
        } else if (c.kind == AnimatorController::Kind::Fade) {
            s.alpha *= 1.0f - anim->progress();
        }
    }
    float degrees = o.localEulerAngles.z;
    if (const Animator* anim = o.animator(); anim && anim->enabled) {
        const Vec2 bob = anim->LoopOffset();
        local.x += bob.x;
        local.y += bob.y;
        degrees += anim->LoopDegrees();
    }
    for (const auto& [content, offset] : scrolling_) {
        if (content == &o) local.y += offset;
    }
    // The parent's turn carries its children round its centre.
    const float px = parent.sx * local.x, py = parent.sy * local.y;
    if (parent.degrees != 0.0f) {
        const float turn = parent.degrees * 0.017453293f;
        s.x = parent.x + px * std::cos(turn) - py * std::sin(turn);
        s.y = parent.y + px * std::sin(turn) + py * std::cos(turn);
    } else {
        s.x = parent.x + px;
        s.y = parent.y + py;
    }
    s.sx = parent.sx * o.localScale.x;
    s.sy = parent.sy * o.localScale.y;
    s.degrees = parent.degrees + degrees;

    bool disabled = (o.button() && !o.button()->interactable) || (o.toggle() && !o.toggle()->interactable) ||
                    (o.slider() && !o.slider()->interactable);
    if (disabled) {
        s.dim *= kDisabledDim;
        s.alpha *= kDisabledAlpha;
    }

    float w = o.size.x * std::fabs(s.sx) * box_.scale;
    float h = o.size.y * std::fabs(s.sy) * box_.scale;
    SDL_FRect r{box_.originX + (s.x + kDesignWidth / 2.0f) * box_.scale - w / 2.0f,
                box_.originY + (kDesignHeight / 2.0f - s.y) * box_.scale - h / 2.0f, w, h};
    drawn_.push_back({&o, r, s.clip});
    if (o.image() || o.toggle() || o.slider() || o.text()) items_.push_back(LookOf(o, r, s));

    bool pushed = false;
    if (const ScrollRect* scroll = o.scrollRect()) {
        s.clip = Intersect(s.clip, ToPixels(r));
        if (scroll->content) {
            scrolling_.emplace_back(scroll->content, scroll->offset());
            pushed = true;
        }
    }
    for (const auto& child : o.children()) Lay(*child, s);
    if (pushed) scrolling_.pop_back();
}

SdlRenderer::Item SdlRenderer::LookOf(const ScreenObject& o, const SDL_FRect& r, const State& s) {
    Item item;
    item.object = &o;
    item.rect = r;
    item.s = s;
    // What lies wholly outside its clip (the far half of the map, a panel parked off screen) or
    // is faded out leaves no pixel: it reaches nowhere and is never drawn.
    if (s.alpha > 0.0f) {
        const SDL_Rect reach = Reach(o, r, s);
        SDL_IntersectRect(&reach, &s.clip, &item.bounds);
    }
    if (const Image* image = o.image(); image && image->enabled) {
        item.image = true;
        item.sprite = image->sprite;
        item.imageColor = image->color();
    }
    if (const Toggle* toggle = o.toggle()) item.toggleOn = toggle->isOn();
    if (const Slider* sl = o.slider()) {
        const float range = sl->maxValue - sl->minValue;
        item.sliderFraction = range > 0.0f ? (sl->value() - sl->minValue) / range : 0.0f;
    }
    if (const Text* text = o.text()) {
        item.text = text->text;
        item.fontSize = text->fontSize;
        item.align = text->align;
        item.textColor = text->color;
    }
    return item;
}

bool SdlRenderer::Item::SameLook(const Item& o) const {
    auto sameRect = [](const SDL_Rect& a, const SDL_Rect& b) {
        return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
    };
    return object == o.object && rect.x == o.rect.x && rect.y == o.rect.y && rect.w == o.rect.w &&
           rect.h == o.rect.h && s.sx == o.s.sx && s.sy == o.s.sy && s.degrees == o.s.degrees &&
           s.alpha == o.s.alpha && s.dim == o.s.dim && sameRect(s.clip, o.s.clip) && sameRect(bounds, o.bounds) &&
           image == o.image && picture == o.picture && sprite == o.sprite && imageColor == o.imageColor && toggleOn == o.toggleOn &&
           sliderFraction == o.sliderFraction && text == o.text && fontSize == o.fontSize && align == o.align &&
           textColor == o.textColor;
}

void SdlRenderer::FillRect(const SDL_FRect& r, Color c, const State& s) {
    float a = c.a * s.alpha;
    if (a <= 0.0f) return;
    // An opaque box covers what lies under it whatever the blend: plain filling is far cheaper
    // than blending every pixel.
    SDL_SetRenderDrawBlendMode(renderer_, ToByte(a) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (s.degrees != 0.0f) {
        // A turned box: its four corners turned round its centre (y down on the output).
        const SDL_Color colour{ToByte(c.r * s.dim), ToByte(c.g * s.dim), ToByte(c.b * s.dim), ToByte(a)};
        const float turn = -s.degrees * 0.017453293f, cx = r.x + r.w / 2.0f, cy = r.y + r.h / 2.0f;
        const float dx[4] = {-r.w / 2.0f, r.w / 2.0f, r.w / 2.0f, -r.w / 2.0f};
        const float dy[4] = {-r.h / 2.0f, -r.h / 2.0f, r.h / 2.0f, r.h / 2.0f};
        SDL_Vertex corners[4];
        for (int k = 0; k < 4; ++k)
            corners[k] = SDL_Vertex{{cx + dx[k] * std::cos(turn) - dy[k] * std::sin(turn),
                                     cy + dx[k] * std::sin(turn) + dy[k] * std::cos(turn)},
                                    colour,
                                    {0.0f, 0.0f}};
        const int order[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer_, nullptr, corners, 4, order, 6);
        return;
    }
    if (CanWrite() && ToByte(a) == 255) {
        // As the software renderer places a box: its corner and size cut to whole pixels (at
        // least one).
        const SDL_Rect box{static_cast<int>(r.x), static_cast<int>(r.y), std::max(static_cast<int>(r.w), 1),
                           std::max(static_cast<int>(r.h), 1)};
        WriteBox(box, ToByte(c.r * s.dim), ToByte(c.g * s.dim), ToByte(c.b * s.dim));
        return;
    }
    SDL_SetRenderDrawColor(renderer_, ToByte(c.r * s.dim), ToByte(c.g * s.dim), ToByte(c.b * s.dim), ToByte(a));
    SDL_RenderFillRectF(renderer_, &r);
}

void SdlRenderer::WriteBox(const SDL_Rect& box, Uint8 r, Uint8 g, Uint8 b) {
    SDL_Rect area{};
    if (!SDL_IntersectRect(&box, &clip_, &area)) return;
    // What the renderer was asked to draw before lands first.
    SDL_RenderFlush(renderer_);
    FillBox(*surface_, area, SDL_MapRGBA(surface_->format, r, g, b, 255));
}

void SdlRenderer::DrawImage(const Image& image, const SDL_FRect& r, const State& s) {
    const Color& c = image.color();
    Picture* t = image.sprite.empty() ? nullptr : SpriteTexture(image.sprite);
    if (!t || !t->texture) {
        FillRect(r, c, s);
        return;
    }
    t->lastUsed = frame_;
    SDL_FRect dst = r;
    if (image.sprite.rfind("emoji:", 0) == 0 && t->w > 0 && t->h > 0) {
        // An emoji keeps its shape: the largest fit inside the rectangle, centred.
        float k = std::min(r.w / t->w, r.h / t->h);
        dst = SDL_FRect{r.x + (r.w - t->w * k) / 2.0f, r.y + (r.h - t->h * k) / 2.0f, t->w * k, t->h * k};
    }
    SDL_Texture* texture = t->texture;
    if (SDL_Texture* sized = SizedCopy(*t, dst)) texture = sized;
    if (s.degrees != 0.0f && CanWrite()) {
        // The renderer would turn the whole picture again for every region it reaches into: it is
        // turned here once, and drawn over the clip only (never past what the object reaches).
        if (const TurnedPixels* turned = TurnedCopy(*t, dst, s.degrees)) {
            SDL_RenderFlush(renderer_);
            SDL_Rect within{};
            const SDL_Rect reach = TurnedBounds(dst, s.degrees);
            if (SDL_IntersectRect(&reach, &clip_, &within)) {
                BlendTurned(*surface_, *turned, static_cast<int>(std::floor(dst.x)), static_cast<int>(std::floor(dst.y)),
                            within, ToByte(c.r * s.dim), ToByte(c.g * s.dim), ToByte(c.b * s.dim),
                            ToByte(c.a * s.alpha));
            }
            return;
        }
    }
    SDL_SetTextureColorMod(texture, ToByte(c.r * s.dim), ToByte(c.g * s.dim), ToByte(c.b * s.dim));
    SDL_SetTextureAlphaMod(texture, ToByte(c.a * s.alpha));
    // SDL turns clockwise on its y-down output; our turns are counter-clockwise with y up.
    if (s.degrees != 0.0f) {
        SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, -s.degrees, nullptr, SDL_FLIP_NONE);
    } else {
        SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
    }
}

SDL_Texture* SdlRenderer::SizedCopy(Picture& picture, const SDL_FRect& dst) {
    if (!presized_ || !picture.pixels) return nullptr;
    // The software renderer draws a picture at the size its rectangle truncates to.
    const int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
    if (w <= 0 || h <= 0 || (w == picture.w && h == picture.h)) return nullptr;
    auto [it, added] = picture.sized.try_emplace({w, h});
    SizedTexture& copy = it->second;
    copy.lastUsed = frame_;
    if (!added) return copy.texture;
    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!scaled) return nullptr;
    // As the renderer scales: the whole picture stretched smoothly, without blending.
    if (SDL_SoftStretchLinear(picture.pixels, nullptr, scaled, nullptr) == 0) {
        copy.texture = SDL_CreateTextureFromSurface(renderer_, scaled);
        if (copy.texture) SDL_SetTextureBlendMode(copy.texture, SDL_BLENDMODE_BLEND);
    }
    SDL_FreeSurface(scaled);
    return copy.texture;
}

const std::uint32_t* SdlRenderer::PremultipliedPixels(Picture& picture, const SDL_FRect& dst, int& w, int& h) {
    if (!picture.pixels) return nullptr;
    w = static_cast<int>(dst.w);
    h = static_cast<int>(dst.h);
    if (w <= 0 || h <= 0) return nullptr;
    if (w == picture.w && h == picture.h) {
        if (picture.premultiplied.empty()) picture.premultiplied = Premultiply(*picture.pixels);
        return picture.premultiplied.data();
    }
    auto it = picture.sized.find({w, h});
    if (it == picture.sized.end()) return nullptr;
    std::vector<std::uint32_t>& out = it->second.premultiplied;
    if (out.empty()) {
        // Scaled as the copy the renderer draws unturned.
        SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!scaled) return nullptr;
        if (SDL_SoftStretchLinear(picture.pixels, nullptr, scaled, nullptr) == 0) out = Premultiply(*scaled);
        SDL_FreeSurface(scaled);
    }
    return out.empty() ? nullptr : out.data();
}

const TurnedPixels* SdlRenderer::TurnedCopy(Picture& picture, const SDL_FRect& dst, float degrees) {
    // Turned to the nearest quarter of a degree and drawn at whole pixels, as SDL draws: a sway
    // comes back to the same few turns, each turned once.
    const int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
    const int quarters = static_cast<int>(std::lround(degrees * 4.0f));
    auto [it, added] = picture.turned.try_emplace({w, h, quarters});
    it->second.lastUsed = frame_;
    if (added) {
        int pw = 0, ph = 0;
        if (const std::uint32_t* pixels = PremultipliedPixels(picture, dst, pw, ph)) {
            it->second.pixels = Turn(pixels, pw, ph, static_cast<float>(quarters) / 4.0f);
        }
    }
    return it->second.pixels.pixels.empty() ? nullptr : &it->second.pixels;
}

void SdlRenderer::EvictUnusedSizes() {
    // A picture that grows and shrinks is drawn at a new size every frame: drop the sizes that
    // have not shown lately, and the turns not drawn for a few sways.
    for (auto& [key, picture] : sprites_) {
        std::erase_if(picture.turned, [this](const auto& entry) { return entry.second.lastUsed + 600 < frame_; });
        for (auto it = picture.sized.begin(); it != picture.sized.end();) {
            if (it->second.lastUsed + 120 < frame_) {
                if (it->second.texture) SDL_DestroyTexture(it->second.texture);
                it = picture.sized.erase(it);
            } else {
                ++it;
            }
        }
    }
}

SdlRenderer::Picture* SdlRenderer::SpriteTexture(const std::string& sprite) {
    auto it = sprites_.find(sprite);
    if (it != sprites_.end()) return &it->second;
    Picture entry;
    SDL_Surface* surface = nullptr;
    if (sprite.rfind("emoji:", 0) == 0) {
        std::string glyph = sprite.substr(6);
        if (emojiFont_ && !glyph.empty()) {
            surface = TTF_RenderUTF8_Blended(emojiFont_, glyph.c_str(), SDL_Color{255, 255, 255, 255});
        }
    } else {
        std::string path = assetDir_ + "/" + sprite + ".png";
        SDL_RWops* probe = SDL_RWFromFile(path.c_str(), "rb");
        if (probe) {
            SDL_RWclose(probe);
            surface = IMG_Load(path.c_str());
            if (!surface) Log::Warning("cannot read the picture " + path + ": " + IMG_GetError());
        }
    }
    if (surface) {
        entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        entry.w = surface->w;
        entry.h = surface->h;
        if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        // Kept for the scaled copies, in the format the renderer scales in.
        if (entry.texture && presized_) {
            entry.pixels = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
            if (entry.pixels) SDL_SetSurfaceBlendMode(entry.pixels, SDL_BLENDMODE_NONE);
        }
        SDL_FreeSurface(surface);
    }
    return &sprites_.emplace(sprite, std::move(entry)).first->second;
}

SdlRenderer::CachedTexture* SdlRenderer::TextTexture(const Text& text, int pixels, int wrapWidth, bool draw) {
    // Most labels show the same as at the last frame: their picture is found without a key.
    LastLabel& last = labels_[&text];
    const Uint8 r = ToByte(text.color.r), g = ToByte(text.color.g), b = ToByte(text.color.b);
    if (last.entry && last.frame + 1 >= frame_ && last.pixels == pixels && last.wrap == wrapWidth &&
        last.align == text.align && last.r == r && last.g == g && last.b == b && last.text == text.text &&
        (last.entry->drawn || !draw)) {
        last.frame = frame_;
        last.entry->lastUsed = frame_;
        return last.entry;
    }
    CachedTexture* found = LabelPicture(text, pixels, wrapWidth, draw);
    if (found) {
        found->lastUsed = frame_;
        last = LastLabel{text.text, pixels, wrapWidth, text.align, r, g, b, found, frame_};
    }
    return found;
}

SdlRenderer::CachedTexture* SdlRenderer::LabelPicture(const Text& text, int pixels, int wrapWidth, bool draw) {
    char tail[96];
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
    entry.drawn = true;
    if (width > 0 && height > 0) {
        SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (canvas) {
            SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 0, 0, 0, 0));
            int y = 0;
            for (const Line& line : lines) {
                int x = 0;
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
    int pixels = static_cast<int>(std::lround(text.fontSize * std::fabs(s.sy) * box_.scale));
    if (pixels < 1) return nullptr;
    int wrap = r.w >= 1.0f ? static_cast<int>(r.w) : 0;
    CachedTexture* t = TextTexture(text, pixels, wrap, draw);
    if (!t || t->w <= 0 || t->h <= 0 || (draw && !t->texture)) return nullptr;
    t->lastUsed = frame_;
    float x = r.x + (r.w - t->w) / 2.0f;
    if (text.align == Text::Align::Left) x = r.x;
    if (text.align == Text::Align::Right) x = r.x + r.w - t->w;
    dst = SDL_FRect{std::round(x), std::round(r.y + (r.h - t->h) / 2.0f), static_cast<float>(t->w),
                    static_cast<float>(t->h)};
    return t;
}

SDL_Rect SdlRenderer::Reach(const ScreenObject& o, const SDL_FRect& r, const State& s) {
    SDL_FRect box = r;
    if (o.slider()) {
        // The knob stands out past the bar's ends (and past a thin bar's height).
        const float knob = std::max(8.0f, r.h * 0.8f);
        box = SDL_FRect{r.x - knob / 2.0f, r.y - knob / 2.0f, r.w + knob, r.h + knob};
    }
    SDL_Rect reach = TurnedBounds(box, s.degrees);
    SDL_FRect dst{};
    if (o.text() && PlaceText(*o.text(), r, s, dst, false)) reach = Union(reach, TurnedBounds(dst, s.degrees));
    return reach;
}

void SdlRenderer::DrawText(const Text& text, const SDL_FRect& r, const State& s) {
    SDL_FRect dst{};
    CachedTexture* t = PlaceText(text, r, s, dst, true);
    if (!t) return;
    SDL_SetTextureColorMod(t->texture, ToByte(s.dim), ToByte(s.dim), ToByte(s.dim));
    SDL_SetTextureAlphaMod(t->texture, ToByte(text.color.a * s.alpha));
    if (s.degrees != 0.0f) {
        SDL_RenderCopyExF(renderer_, t->texture, nullptr, &dst, -s.degrees, nullptr, SDL_FLIP_NONE);
    } else {
        SDL_RenderCopyF(renderer_, t->texture, nullptr, &dst);
    }
}

void SdlRenderer::DrawToggleMark(bool on, const SDL_FRect& r, const State& s) {
    // A check box at the left edge: an outline, filled when the toggle is on.
    float side = std::min(r.w, r.h) * 0.6f;
    if (side < 4.0f) return;
    SDL_FRect box{r.x + side * 0.25f, r.y + (r.h - side) / 2.0f, side, side};
    FillRect(box, {0.15f, 0.15f, 0.15f, 0.9f}, s);
    float inset = std::max(2.0f, side * 0.12f);
    SDL_FRect inner{box.x + inset, box.y + inset, side - 2 * inset, side - 2 * inset};
    FillRect(inner, on ? Color{0.35f, 0.8f, 0.4f, 1.0f} : Color{0.95f, 0.95f, 0.95f, 1.0f}, s);
}

void SdlRenderer::DrawSliderBar(float fraction, const SDL_FRect& r, const State& s) {
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    float barH = std::max(4.0f, r.h * 0.25f);
    SDL_FRect track{r.x, r.y + (r.h - barH) / 2.0f, r.w, barH};
    FillRect(track, {0.2f, 0.2f, 0.2f, 0.7f}, s);
    SDL_FRect fill{track.x, track.y, track.w * fraction, barH};
    FillRect(fill, {0.35f, 0.6f, 0.95f, 1.0f}, s);
    float knob = std::max(8.0f, r.h * 0.8f);
    SDL_FRect handle{r.x + r.w * fraction - knob / 2.0f, r.y + (r.h - knob) / 2.0f, knob, knob};
    FillRect(handle, {0.97f, 0.97f, 0.97f, 1.0f}, s);
}

void SdlRenderer::EvictUnused() {
    // Labels that change every frame (counters) would pile up: drop what has not shown lately.
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (it->second.lastUsed + 120 < frame_) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = labels_.begin(); it != labels_.end();) {
        if (it->second.frame + 120 < frame_) {
            it = labels_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform::sdl
