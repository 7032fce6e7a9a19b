#include "platform/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>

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
#include "platform/sdl/ColorBytes.h"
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

// Whether `inner` lies wholly inside `outer`.
bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{};
    SDL_UnionRect(&a, &b, &out);
    return out;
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

bool SdlRenderer::IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

bool SdlRenderer::Init() {
    presized_ = IsSoftware(renderer_);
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
        if (std::any_of(covers.begin(), covers.end(), [&](const SDL_Rect& c) { return Contains(c, item.bounds); })) {
            item.bounds = SDL_Rect{};
            continue;
        }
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
        if (std::any_of(covers.begin(), covers.end(), [&](const SDL_Rect& c) { return Contains(c, part); })) continue;
        shownHere_.push_back(i);
        const SDL_Rect cover = Cover(item);
        SDL_Rect inside{};
        if (!SDL_IntersectRect(&cover, &region, &inside)) continue;
        if (Contains(inside, region)) {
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

}  // namespace platform::sdl
