#pragma once
// The pure part of the window's input: where the design area sits in the window's output
// (letterboxed and centred), window points to design units, and the two-finger pinch the mouse
// stands in for. The window backend feeds it its events; nothing here needs a display.
#include <array>
#include <optional>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Input.h"

namespace platform {

class ScreenObject;

// The design area (y up, origin at its centre) scaled to fit an output of whole pixels (y down,
// origin at the top left) and centred, with bars on the two sides it does not fill.
struct Letterbox {
    float designWidth = 1080.0f;
    float designHeight = 1920.0f;
    float scale = 0.5f;     // output pixels per design unit
    float originX = 0.0f;   // output pixel of the design area's left edge
    float originY = 0.0f;   // output pixel of the design area's top edge

    static Letterbox Fit(int outputWidth, int outputHeight, float designWidth, float designHeight);
    Vec2 ToDesign(float px, float py) const;
    // Back to output pixels (x right, y down, from the output's top left).
    Vec2 ToOutput(Vec2 design) const;
};

// A window point (what mouse events report) in design units; `pixelsPerPoint` is the output's
// pixels per window point (above 1 on high-density displays), 1 when not positive.
Vec2 WindowToDesign(const Letterbox& box, int x, int y, float pixelsPerPoint);

// Wheel notches (up positive) at a design point as a pinch: two fingers either side of it, spread
// apart (up) or together (down) this frame.
std::array<Touch, 2> WheelPinch(Vec2 at, float notches);

// The held left button as touches: one at the pointer, moved since the last frame's report (none on
// the first frame of the press); with Ctrl held at the press, a second finger mirrors the first
// around the press point, so the drag is a pinch.
std::vector<Touch> HeldPointerTouches(Vec2 pressAt, Vec2 position, std::optional<Vec2> lastReported, bool pinch);

// What a pointer finds as the player sees it: a shown picture, a label or a widget.
bool IsHitTarget(const ScreenObject& o);

// The scroll view that a wheel or a drag at a point moves, from the objects drawn under the point,
// topmost first: the first that is a hit target or an enabled scroll view decides. A scroll view
// is hit on its own rectangle, so the empty part of a list scrolls it too; a hit target scrolls
// the nearest enabled scroll view it lies in, or none (a panel drawn over a list keeps the wheel).
ScreenObject* ScrollViewUnder(const std::vector<const ScreenObject*>& topmostFirst);

// Whether the wheel scrolls `view` (the scroll view under the pointer, or null) rather than
// pinching: only a view that has something to scroll and does not zoom, and never with Ctrl held.
bool WheelScrolls(const ScreenObject* view, bool ctrlHeld);

}  // namespace platform
