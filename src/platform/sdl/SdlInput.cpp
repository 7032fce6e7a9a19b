/*
 * Turns SDL mouse, wheel and key events into the game's touches, scrolling, slider moves and
 * clicks. HandleEvent only records state, in design coordinates; Apply then acts on it and clears
 * what was one-off, so it belongs after a frame's events. A press picks its widget and scroll view
 * at the start and keeps them until release. Hit tests search the renderer's list of drawn
 * objects, so they find only what has been drawn.
 */
#include "platform/sdl/SdlInput.h"

#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/InputMapping.h"
#include "platform/ScreenObject.h"
#include "platform/ScrollRect.h"
#include "platform/Slider.h"
#include "platform/Toggle.h"
#include "platform/sdl/SdlRenderer.h"

namespace platform::sdl {

namespace {
constexpr float kDragThreshold = 24.0f;   // design units a click may wander
constexpr float kWheelScroll = 120.0f;    // design units a wheel notch scrolls

// Both the rectangle and its clip must contain the point. Right and bottom edges are excluded, so
// of two adjoining rectangles only one is hit.
bool Inside(const DrawnObject& d, float px, float py) {
    return px >= d.rect.x && px < d.rect.x + d.rect.w && py >= d.rect.y && py < d.rect.y + d.rect.h &&
           px >= d.clip.x && px < d.clip.x + d.clip.w && py >= d.clip.y && py < d.clip.y + d.clip.h;
}

}  // namespace

Vec2 SdlInput::Design(int x, int y) const {
    return WindowToDesign(renderer_.letterbox(), x, y, pixelsPerPoint_);
}

void SdlInput::HandleEvent(const SDL_Event& e, float pixelsPerPoint) {
    // Stored before any case runs, because Design uses it; a scale of zero or less counts as 1.
    pixelsPerPoint_ = pixelsPerPoint > 0.0f ? pixelsPerPoint : 1.0f;
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN: {
            if (e.button.button != SDL_BUTTON_LEFT) break;
            down_ = true;
            dragged_ = false;
            reportedLast_ = false;
            // Ctrl is read once, at the press, and decides for the whole drag; a pinch drag takes
            // hold of no widget or scroll view.
            pinchDrag_ = (SDL_GetModState() & KMOD_CTRL) != 0;
            pressAt_ = position_ = Design(e.button.x, e.button.y);
            pressWidget_ = pinchDrag_ ? nullptr : Widget(HitTarget(pressAt_));
            pressScroll_ = pinchDrag_ ? nullptr : ScrollView(pressAt_);
            // A press on a slider sets it at once; the same press then drags it.
            if (pressWidget_ && pressWidget_->slider()) pressScroll_ = nullptr;
            scrollDrag_ = 0.0f;
            break;
        }
        case SDL_MOUSEMOTION: {
            if (!down_) break;
            Vec2 p = Design(e.motion.x, e.motion.y);
            scrollDrag_ += p.y - position_.y;
            position_ = p;
            // Stays set until the next press, so wandering off and back is no click. An offset of
            // 20 by 15 is a distance of 25 and counts as a drag.
            if (std::hypot(p.x - pressAt_.x, p.y - pressAt_.y) > kDragThreshold) dragged_ = true;
            break;
        }
        case SDL_MOUSEBUTTONUP: {
            if (e.button.button != SDL_BUTTON_LEFT || !down_) break;
            Vec2 p = Design(e.button.x, e.button.y);
            scrollDrag_ += p.y - position_.y;
            position_ = p;
            if (pressWidget_ && pressWidget_->slider()) {
                // pressWidget_ is cleared below, so the slider is kept here for Apply to set its
                // final position, even when press and release fall between two calls.
                releasedSlider_ = pressWidget_;
            } else if (!dragged_ && pressWidget_ && (pressWidget_->button() || pressWidget_->toggle()) &&
                       Widget(HitTarget(p)) == pressWidget_) {
                clickWidget_ = pressWidget_;
            }
            // pressScroll_ stays set, so that Apply can still deliver the last of the drag before
            // it clears it.
            down_ = false;
            pressWidget_ = nullptr;
            break;
        }
        case SDL_MOUSEWHEEL: {
            wheel_ += e.wheel.preciseY;
            wheelPinch_ = (SDL_GetModState() & KMOD_CTRL) != 0;
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            wheelAt_ = Design(x, y);
            break;
        }
        case SDL_KEYDOWN:
            if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) back_ = true;
            break;
        default:
            break;
    }
}

void SdlInput::Cancel() {
    down_ = false;
    pressWidget_ = nullptr;
    pressScroll_ = nullptr;
    releasedSlider_ = nullptr;
    clickWidget_ = nullptr;
    scrollDrag_ = 0.0f;
    wheel_ = 0.0f;
}

void SdlInput::Apply() {
    Input::touches.clear();
    Input::backKeyDown = back_;
    back_ = false;

    if (wheel_ != 0.0f) {
        // The wheel scrolls the list under it; over the zoo, over a list with nothing to scroll or
        // with Ctrl held it is a pinch.
        ScreenObject* view = wheelPinch_ ? nullptr : ScrollView(wheelAt_);
        if (WheelScrolls(view, wheelPinch_)) {
            view->scrollRect()->ScrollBy(-wheel_ * kWheelScroll);
        } else {
            const std::array<Touch, 2> pinch = WheelPinch(wheelAt_, wheel_);
            Input::touches.assign(pinch.begin(), pinch.end());
        }
        wheel_ = 0.0f;
    }

    // A wheel pinch may have filled the touches already; the held pointer must not replace it in
    // that frame.
    if (down_ && Input::touches.empty()) {
        Input::touches = HeldPointerTouches(pressAt_, position_,
                                            reportedLast_ ? std::optional<Vec2>(lastReported_) : std::nullopt,
                                            pinchDrag_);
    }
    if (down_) {
        lastReported_ = position_;
        reportedLast_ = true;
    }

    if (pressScroll_ && scrollDrag_ != 0.0f && pressScroll_->ActiveInHierarchy()) {
        pressScroll_->scrollRect()->ScrollBy(scrollDrag_);
    }
    scrollDrag_ = 0.0f;
    if (!down_) pressScroll_ = nullptr;

    if (down_ && pressWidget_ && pressWidget_->slider()) DragSlider(pressWidget_, position_);
    if (releasedSlider_) DragSlider(releasedSlider_, position_);
    releasedSlider_ = nullptr;

    if (ScreenObject* w = clickWidget_) {
        // Cleared before Press, so the click cannot be delivered a second time should Press lead
        // back here.
        clickWidget_ = nullptr;
        if (w->button()) {
            w->button()->Press();
        } else if (w->toggle()) {
            w->toggle()->Press();
        }
    }
}

const ScreenObject* SdlInput::HitTarget(Vec2 design) const {
    // Back to output pixels, where the drawn rectangles live.
    const Vec2 output = renderer_.letterbox().ToOutput(design);
    const float px = output.x;
    const float py = output.y;
    const auto& drawn = renderer_.drawn();
    // Walks the list from its end, since what was drawn last lies on top. An object may have been
    // switched off since it was drawn, hence the activity check.
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
        if (IsHitTarget(*it->object) && Inside(*it, px, py) && it->object->ActiveInHierarchy()) return it->object;
    }
    return nullptr;
}

// The object hit may be a child of a control, so the search climbs from it to the nearest one that
// is a control; null when there is none.
ScreenObject* SdlInput::Widget(const ScreenObject* from) const {
    for (const ScreenObject* o = from; o; o = o->parent()) {
        if (o->button() || o->toggle() || o->slider()) return const_cast<ScreenObject*>(o);
    }
    return nullptr;
}

ScreenObject* SdlInput::ScrollView(Vec2 design) const {
    const Vec2 output = renderer_.letterbox().ToOutput(design);
    std::vector<const ScreenObject*> under;
    const auto& drawn = renderer_.drawn();
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
        if (Inside(*it, output.x, output.y) && it->object->ActiveInHierarchy()) under.push_back(it->object);
    }
    return ScrollViewUnder(under);
}

void SdlInput::DragSlider(ScreenObject* o, Vec2 design) const {
    Slider* slider = o->slider();
    if (!slider || !slider->interactable || !o->ActiveInHierarchy()) return;
    const auto& drawn = renderer_.drawn();
    for (const DrawnObject& d : drawn) {
        // Zero widths are skipped because the width is a divisor below.
        if (d.object != o || d.rect.w <= 0.0f) continue;
        float k = renderer_.pixelsPerUnit();
        Vec2 left = renderer_.ToDesign(d.rect.x, d.rect.y);
        // With the slider's left edge at 100, a width of 400 output pixels and 2 pixels per unit,
        // x = 150 gives 50 / 200 = 0.25; on a range of 0 to 10 that is 2.5. Beyond either end the
        // value stays at the limit.
        float t = (design.x - left.x) / (d.rect.w / k);
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        slider->SetValue(slider->minValue + t * (slider->maxValue - slider->minValue));
        return;
    }
}

}  // namespace platform::sdl
