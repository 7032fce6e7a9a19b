#pragma once
// Draws the screen-object tree with an SDL renderer. The design space (1080 x 1920, y up, origin at
// the centre) is letterboxed into the renderer's output. Every drawn object is remembered with its
// rectangle and clip in draw order, so the input side can hit-test exactly what the player sees.
// The picture is kept between frames: a frame draws again only the regions where an object's place
// or look differs from the last drawn frame (every object reaching into a region, bottom up), and
// the whole picture when the output or the order of what is drawn changed. A software renderer
// keeps it on the surface it draws on (the window's own, or an offscreen one), whose pixels the
// drawer also writes itself where that is far cheaper (plain boxes, turned pictures); any other
// renderer keeps it on a canvas texture copied whole to the output.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/Geometry.h"
#include "platform/InputMapping.h"
#include "platform/RedrawRegions.h"
#include "platform/Text.h"
#include "platform/sdl/SurfacePixels.h"

namespace platform {

class ScreenObject;
class Image;

namespace sdl {

constexpr float kDesignWidth = 1080.0f;
constexpr float kDesignHeight = 1920.0f;

struct DrawnObject {
    const ScreenObject* object = nullptr;
    SDL_FRect rect{};    // output pixels
    SDL_Rect clip{};     // output pixels; the whole output when nothing clips
};

class SdlRenderer {
public:
    // `target`, for a software renderer: the surface it draws on (asked at every frame, as a
    // window's surface is made anew when the window is resized).
    SdlRenderer(SDL_Renderer* renderer, std::string assetDir, std::function<SDL_Surface*()> target = {});
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Whether the renderer is SDL's software renderer (which draws on a surface in memory).
    static bool IsSoftware(SDL_Renderer* renderer);
    // Opens the fonts; false (with a logged warning) when the text font is missing.
    bool Init();
    // Draws the tree on the output (does not present); false when no pixel of it changed (what
    // moved lies hidden or off screen), and the output was left as it was.
    bool Draw(const ScreenObject& root);
    // The output lost its picture: the next Draw puts the whole kept picture on it again (drawn
    // again whole when it is kept on the output's own surface).
    void ForgetOutput() { outputLost_ = true; }
    // The output pixels the last Draw changed (the whole output when it copied the canvas).
    const std::vector<SDL_Rect>& painted() const { return painted_; }

    const std::vector<DrawnObject>& drawn() const { return drawn_; }
    // Output pixels <-> design units.
    Vec2 ToDesign(float px, float py) const { return box_.ToDesign(px, py); }
    float pixelsPerUnit() const { return box_.scale; }
    const Letterbox& letterbox() const { return box_; }

private:
    struct State {
        float x = 0.0f, y = 0.0f;          // the object's centre, design units
        float sx = 1.0f, sy = 1.0f;        // accumulated scale
        float degrees = 0.0f;              // accumulated turn, counter-clockwise (y up)
        float alpha = 1.0f;                // inherited fades
        float dim = 1.0f;                  // inherited dimming of disabled buttons
        SDL_Rect clip{};
    };
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        std::uint64_t lastUsed = 0;
        bool drawn = false;  // a label's picture is drawn (else only measured)
    };
    // A picture scaled to one drawn size, in whole pixels.
    struct SizedTexture {
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUsed = 0;
        // Its pixels with their colour premultiplied by their alpha, for turning it ourselves.
        std::vector<std::uint32_t> premultiplied;
    };
    // A loaded picture: its texture, and for the software renderer its pixels and its copies
    // scaled to the sizes it is drawn at (keyed by width and height).
    // A picture turned by one angle at one size, for the software renderer.
    struct TurnedTexture {
        TurnedPixels pixels;
        std::uint64_t lastUsed = 0;
    };
    struct Picture : CachedTexture {
        SDL_Surface* pixels = nullptr;
        std::map<std::pair<int, int>, SizedTexture> sized;
        std::vector<std::uint32_t> premultiplied;  // of `pixels`, when turned at its own size
        std::map<std::tuple<int, int, int>, TurnedTexture> turned;  // width, height, quarter degrees
    };

    // One object with something to draw, as laid out for this frame: where it goes and what it
    // shows, so that the next frame can tell what moved or changed.
    struct Item {
        const ScreenObject* object = nullptr;
        SDL_FRect rect{};
        State s;
        SDL_Rect bounds{};  // the pixels its drawing may touch within its clip; empty: none
        bool image = false;  // a picture is shown
        bool picture = false;  // drawn from a loaded picture (else as a plain box)
        std::string sprite;
        Color imageColor;
        bool toggleOn = false;
        float sliderFraction = 0.0f;
        std::string text;
        float fontSize = 0.0f;
        Text::Align align = Text::Align::Center;
        Color textColor;
        bool SameLook(const Item& other) const;
    };

    // Walks the shown tree: every object's rectangle for the input side, and the items to draw.
    void Lay(const ScreenObject& o, State parent);
    Item LookOf(const ScreenObject& o, const SDL_FRect& r, const State& s);
    // What lies wholly under a large opaque box drawn later leaves no pixel: it reaches nowhere.
    // The pictures of what shows are loaded here, the first time they show.
    void HideCovered();
    static SDL_Rect Cover(const Item& item);
    // Makes the canvas the picture is kept on match the output; true when it is new (or there is
    // none), so that the whole picture must be drawn.
    bool PrepareCanvas();
    // The same when the picture is kept on the surface drawn on.
    bool KeptOnSurface(SDL_Surface* surface);
    // Where this frame's items differ from the last drawn frame's.
    std::vector<PixelRect> ChangedRegions(bool fresh) const;
    PixelRect WholePictures(PixelRect region) const;
    // The regions to draw again this frame.
    std::vector<PixelRect> PaintRegions(bool fresh) const;
    void Paint(const SDL_Rect& region);
    void DrawItem(const Item& item);
    void DrawImage(const Image& image, const SDL_FRect& r, const State& s);
    void DrawText(const Text& text, const SDL_FRect& r, const State& s);
    // Where a label's picture goes inside the object's rectangle; null when it shows nothing.
    // `draw`: the picture itself is wanted (else its size is enough).
    CachedTexture* PlaceText(const Text& text, const SDL_FRect& r, const State& s, SDL_FRect& dst, bool draw);
    // The output pixels an object's own drawing may touch.
    SDL_Rect Reach(const ScreenObject& o, const SDL_FRect& r, const State& s);
    void DrawToggleMark(bool on, const SDL_FRect& r, const State& s);
    void DrawSliderBar(float fraction, const SDL_FRect& r, const State& s);
    void FillRect(const SDL_FRect& r, Color c, const State& s);
    // Writes straight on the kept surface (when it can): a box of one opaque colour over the clip.
    bool CanWrite() const { return surface_ != nullptr; }
    void WriteBox(const SDL_Rect& box, Uint8 r, Uint8 g, Uint8 b);
    // The picture drawn at `dst`, turned by `degrees` (null: cannot be had).
    const TurnedPixels* TurnedCopy(Picture& picture, const SDL_FRect& dst, float degrees);
    // The premultiplied pixels of the picture drawn at `dst` (null: cannot be had).
    const std::uint32_t* PremultipliedPixels(Picture& picture, const SDL_FRect& dst, int& w, int& h);

    TTF_Font* FontOfSize(int pixels);
    Picture* SpriteTexture(const std::string& sprite);
    // The software renderer samples a scaled picture cut by the clip differently from the same
    // picture drawn whole: it is drawn from a copy already scaled to its drawn size instead, which
    // any cut leaves the same. Null when the picture is drawn at its own size (or cannot be scaled).
    SDL_Texture* SizedCopy(Picture& picture, const SDL_FRect& dst);
    void EvictUnusedSizes();
    // A label's picture: measured the first time it is asked for, drawn the first time `draw`.
    CachedTexture* TextTexture(const Text& text, int pixels, int wrapWidth, bool draw);
    // The same, looked up (or made) by the label's string and look.
    CachedTexture* LabelPicture(const Text& text, int pixels, int wrapWidth, bool draw);
    void EvictUnused();

    SDL_Renderer* renderer_;
    std::string assetDir_;
    std::function<SDL_Surface*()> target_;
    // This frame's surface under the software renderer, when its pixels can be written directly
    // (32 bits, red, green and blue in the low three bytes); else null.
    SDL_Surface* surface_ = nullptr;
    SDL_Surface* lastSurface_ = nullptr;
    SDL_Rect clip_{};  // the clip of what is being drawn
    std::vector<SDL_Rect> painted_;
    // The region being drawn: the items that show in it (top down), and the opaque boxes over it.
    std::vector<std::size_t> shownHere_;
    std::vector<SDL_Rect> coversHere_;
    std::map<int, TTF_Font*> fonts_;
    TTF_Font* emojiFont_ = nullptr;
    bool fontMissing_ = false;
    std::unordered_map<std::string, Picture> sprites_;  // a null texture: no picture, draw a rectangle
    // The software renderer draws scaled pictures from copies scaled to their drawn size (so a
    // redrawn region cuts a picture without a seam); other renderers grow a region to the whole
    // pictures it touches.
    bool presized_ = false;
    std::unordered_map<std::string, CachedTexture> texts_;
    // What each label showed when last asked for, and its picture (an entry of texts_, kept
    // there while it is asked for at every frame).
    struct LastLabel {
        std::string text;
        int pixels = 0, wrap = 0;
        Text::Align align = Text::Align::Center;
        Uint8 r = 0, g = 0, b = 0;
        CachedTexture* entry = nullptr;
        std::uint64_t frame = 0;
    };
    std::unordered_map<const Text*, LastLabel> labels_;
    std::vector<DrawnObject> drawn_;
    std::vector<Item> items_;  // this frame's, in draw order
    std::vector<Item> last_;   // the last drawn frame's
    // The picture is kept here between frames, so that only what changed is drawn again.
    SDL_Texture* canvas_ = nullptr;
    int canvasW_ = 0, canvasH_ = 0;
    bool canvasUnavailable_ = false;
    bool outputLost_ = true;
    // Scroll content currently inside a scroll view being drawn, with its offset.
    std::vector<std::pair<const ScreenObject*, float>> scrolling_;
    Letterbox box_{kDesignWidth, kDesignHeight};  // set from the output's size at every frame
    int outW_ = 0, outH_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace sdl
}  // namespace platform
