#pragma once
// Draws the screen-object tree with an SDL renderer. The design space (1080 x 1920, y up, origin at
// the centre) is letterboxed into the renderer's output. Every drawn object is remembered with its
// rectangle and clip in draw order, so the input side can hit-test exactly what the player sees.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Geometry.h"
#include "platform/InputMapping.h"

namespace platform {

class ScreenObject;
class Text;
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
    SdlRenderer(SDL_Renderer* renderer, std::string assetDir);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Opens the fonts; false (with a logged warning) when the text font is missing.
    bool Init();
    // Clears the output and draws the tree (does not present).
    void Draw(const ScreenObject& root);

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
    };

    void DrawObject(const ScreenObject& o, State parent);
    void DrawImage(const Image& image, const SDL_FRect& r, const State& s);
    void DrawText(const Text& text, const SDL_FRect& r, const State& s);
    void DrawToggleMark(bool on, const SDL_FRect& r, const State& s);
    void DrawSliderBar(float fraction, const SDL_FRect& r, const State& s);
    void FillRect(const SDL_FRect& r, Color c, const State& s);

    TTF_Font* FontOfSize(int pixels);
    CachedTexture* SpriteTexture(const std::string& sprite);
    CachedTexture* TextTexture(const Text& text, int pixels, int wrapWidth);
    void EvictUnused();

    SDL_Renderer* renderer_;
    std::string assetDir_;
    std::map<int, TTF_Font*> fonts_;
    TTF_Font* emojiFont_ = nullptr;
    bool fontMissing_ = false;
    std::unordered_map<std::string, CachedTexture> sprites_;  // a null texture: no picture, draw a rectangle
    std::unordered_map<std::string, CachedTexture> texts_;
    std::vector<DrawnObject> drawn_;
    // Scroll content currently inside a scroll view being drawn, with its offset.
    std::vector<std::pair<const ScreenObject*, float>> scrolling_;
    Letterbox box_{kDesignWidth, kDesignHeight};  // set from the output's size at every frame
    int outW_ = 0, outH_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace sdl
}  // namespace platform
