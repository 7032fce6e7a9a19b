#pragma once
// Mouse and keyboard to the game's input: the left button held is one touch; the wheel (or a drag
// with Ctrl held) is a two-finger pinch; Escape is the back key. A click (press and release over the
// same widget without dragging) presses the topmost button or toggle under the pointer, found as
// the player sees it: the topmost picture or label hit, then up through its parents. A drag that
// starts anywhere over a scroll view (its rows or the empty part of it) scrolls it; the wheel over
// a scroll view with something to scroll scrolls it instead of pinching, unless the view zooms
// (the drawn zoo) or Ctrl is held.
#include <SDL.h>

#include "platform/Geometry.h"

namespace platform {

class ScreenObject;

namespace sdl {

class SdlRenderer;

class SdlInput {
public:
    explicit SdlInput(const SdlRenderer& renderer) : renderer_(renderer) {}

    // Events of the window, between frames. `pixelsPerPoint` turns window points into output pixels.
    void HandleEvent(const SDL_Event& e, float pixelsPerPoint);
    // The input phase of a frame: writes platform::Input and runs this frame's click.
    void Apply();
    // Forget a press in progress (the window lost focus).
    void Cancel();

private:
    Vec2 Design(int x, int y) const;
    const ScreenObject* HitTarget(Vec2 design) const;  // topmost picture or label under the point
    ScreenObject* Widget(const ScreenObject* from) const;   // first button / toggle / slider upwards
    ScreenObject* ScrollView(Vec2 design) const;
    void DragSlider(ScreenObject* o, Vec2 design) const;

    const SdlRenderer& renderer_;
    float pixelsPerPoint_ = 1.0f;

    bool down_ = false;
    bool pinchDrag_ = false;   // Ctrl held at the press: the drag is a pinch
    bool dragged_ = false;
    Vec2 pressAt_;
    Vec2 position_;
    Vec2 lastReported_;
    bool reportedLast_ = false;
    ScreenObject* pressWidget_ = nullptr;
    ScreenObject* pressScroll_ = nullptr;
    ScreenObject* clickWidget_ = nullptr;  // released this frame over its press widget
    ScreenObject* releasedSlider_ = nullptr;  // a slider let go since the last frame
    float scrollDrag_ = 0.0f;              // design units dragged upwards since the last frame
    float wheel_ = 0.0f;                   // notches since the last frame (up positive)
    Vec2 wheelAt_;
    bool wheelPinch_ = false;              // Ctrl was held at a wheel notch: it pinches anywhere
    bool back_ = false;
};

}  // namespace sdl
}  // namespace platform
