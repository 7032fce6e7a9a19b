/*
 * Converts pointer and wheel input into design units and touches, and picks the scroll view they
 * act on. Letterbox::Fit sets the scale and origin that ToDesign and ToOutput share, and
 * WindowToDesign goes through ToDesign. No state is kept here: the press point and last reported
 * position come from the caller. WheelScrolls takes the view ScrollViewUnder found.
 */
#include "platform/InputMapping.h"

#include <algorithm>

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/ScreenObject.h"
#include "platform/ScrollRect.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/Toggle.h"

namespace platform {

namespace {
constexpr float kPinchPerNotch = 40.0f;   // design units a wheel notch spreads the two fingers
constexpr float kPinchHalfSpan = 150.0f;  // where the two pretend fingers sit around the pointer
}  // namespace

Letterbox Letterbox::Fit(int outputWidth, int outputHeight, float designWidth, float designHeight) {
    Letterbox box;
    box.designWidth = designWidth;
    box.designHeight = designHeight;
    box.scale = std::min(outputWidth / designWidth, outputHeight / designHeight);
    // ToDesign divides by the scale, so an output with a zero side must not leave it at 0.
    if (box.scale <= 0.0f) box.scale = 0.01f;
    box.originX = (outputWidth - designWidth * box.scale) / 2.0f;
    box.originY = (outputHeight - designHeight * box.scale) / 2.0f;
    return box;
}

Vec2 Letterbox::ToDesign(float px, float py) const {
    // A 540 x 1200 output gives scale 0.5 and originY 120, so pixel (0, 120) maps to (-540, 960),
    // the design's top left corner.
    return {(px - originX) / scale - designWidth / 2.0f, designHeight / 2.0f - (py - originY) / scale};
}

Vec2 Letterbox::ToOutput(Vec2 design) const {
    const Vec2 origin = ToDesign(0.0f, 0.0f);
    return {(design.x - origin.x) * scale, (origin.y - design.y) * scale};
}

Vec2 WindowToDesign(const Letterbox& box, int x, int y, float pixelsPerPoint) {
    const float k = pixelsPerPoint > 0.0f ? pixelsPerPoint : 1.0f;
    return box.ToDesign(static_cast<float>(x) * k, static_cast<float>(y) * k);
}

std::array<Touch, 2> WheelPinch(Vec2 at, float notches) {
    const float spread = notches * kPinchPerNotch;
    // Positions are those after the move: one notch puts each finger 170 out with a delta of 20,
    // so the gap grew from 300 to 340.
    const float half = kPinchHalfSpan + spread / 2.0f;
    return {Touch{{at.x - half, at.y}, {-spread / 2.0f, 0.0f}}, Touch{{at.x + half, at.y}, {spread / 2.0f, 0.0f}}};
}

std::vector<Touch> HeldPointerTouches(Vec2 pressAt, Vec2 position, std::optional<Vec2> lastReported, bool pinch) {
    Vec2 delta{0.0f, 0.0f};
    if (lastReported) delta = {position.x - lastReported->x, position.y - lastReported->y};
    if (!pinch) return {Touch{position, delta}};
    // Pressed at x 100 and dragged to 130, the mirror sits at 70, which keeps the midpoint on the
    // press point.
    const Vec2 mirror{2.0f * pressAt.x - position.x, 2.0f * pressAt.y - position.y};
    return {Touch{position, delta}, Touch{mirror, {-delta.x, -delta.y}}};
}

bool IsHitTarget(const ScreenObject& o) {
    return (o.image() && o.image()->enabled) || o.text() || o.button() || o.toggle() || o.slider();
}

namespace {
bool IsScrollView(const ScreenObject& o) { return o.scrollRect() && o.scrollRect()->enabled; }
}  // namespace

ScreenObject* ScrollViewUnder(const std::vector<const ScreenObject*>& topmostFirst) {
    for (const ScreenObject* o : topmostFirst) {
        if (IsScrollView(*o)) return const_cast<ScreenObject*>(o);
        if (!IsHitTarget(*o)) continue;
        // The object itself was ruled out above, so the climb starts at its parent.
        for (const ScreenObject* up = o->parent(); up; up = up->parent())
            if (IsScrollView(*up)) return const_cast<ScreenObject*>(up);
        return nullptr;
    }
    return nullptr;
}

bool WheelScrolls(const ScreenObject* view, bool ctrlHeld) {
    if (ctrlHeld || !view || !view->scrollRect()) return false;
    const ScrollRect& scroll = *view->scrollRect();
    return !scroll.wheelPinches && scroll.MaxOffset() > 0.0f;
}

}  // namespace platform
