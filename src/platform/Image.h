#pragma once
// A picture: a sprite name (a file under assets/ or a picture generated at start), a colour and an
// alpha. SetAlpha and SetColor take effect at once and cancel a running cross-fade;
// CrossFadeAlpha moves the alpha linearly to its target over a duration of game time.
#include <string>

#include "platform/Geometry.h"

namespace platform {

class ScreenObject;

class Image {
public:
    explicit Image(ScreenObject* owner) : owner_(owner) {}
    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    std::string sprite;
    bool enabled = true;

    const Color& color() const { return color_; }
    void SetColor(Color c);
    float alpha() const { return color_.a; }
    void SetAlpha(float a);
    void CrossFadeAlpha(float target, float duration);
    bool fading() const { return fading_; }

    // Advances a running fade by dt seconds (the engine's animator step).
    void Tick(float dt);
    ScreenObject* owner() const { return owner_; }

private:
    void CancelFade();
    ScreenObject* owner_;
    Color color_;
    bool fading_ = false;
    float fadeFrom_ = 0.0f;
    float fadeTo_ = 0.0f;
    float fadeDuration_ = 0.0f;
    double fadeElapsed_ = 0.0;  // summed in double: float sums of frame deltas fall short
};

}  // namespace platform
