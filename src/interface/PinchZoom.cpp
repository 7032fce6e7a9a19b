/*
 * Turns the change in distance between two fingers into the scale of the zoo's content. Update
 * switches panning off and rescales on each call that finds exactly two touches. The endless
 * routine begun in Start switches panning back on; without it the view would stay off after the
 * first pinch.
 */
#include "interface/PinchZoom.h"

#include <math.h>

#include "platform/Input.h"

using platform::Input;

namespace {

constexpr float kSnapBelow = 1.2f;
constexpr float kSnapTo = 1.3f;
constexpr float kLargest = 3.5f;

float Length(float x, float y) { return sqrtf(x * x + y * y); }

}  // namespace

PinchZoom::PinchZoom() { RegisterRoutine("EnableScrollRect", [this] { return EnableScrollRect(); }); }

void PinchZoom::Start() { StartRoutine("EnableScrollRect"); }

void PinchZoom::Update() {
    if (Input::touchCount() != 2) return;
    if (zooScrollRect) zooScrollRect->enabled = false;
    const platform::Touch& t0 = Input::GetTouch(0);
    const platform::Touch& t1 = Input::GetTouch(1);
    const float before = Length((t0.position.x - t0.deltaPosition.x) - (t1.position.x - t1.deltaPosition.x),
                                (t0.position.y - t0.deltaPosition.y) - (t1.position.y - t1.deltaPosition.y));
    const float now = Length(t0.position.x - t1.position.x, t0.position.y - t1.position.y);
    // Fingers moving apart give a negative delta, which is then subtracted: from 100 to 120 pixels
    // at speed 0.01 is -0.1, so scale 1.5 grows to 1.6.
    const float delta = (before - now) * orthoZoomSpeed * 0.5f;
    if (!zooScrollRectTransform) return;
    platform::Vec3& scale = zooScrollRectTransform->localScale;
    scale = {scale.x - delta, scale.y - delta, scale.z - 0.0f};
    if (scale.x < kSnapBelow) scale = {kSnapTo, kSnapTo, 0.0f};
    if (scale.x > kLargest) scale = {kLargest, kLargest, 0.0f};
}

platform::Routine PinchZoom::EnableScrollRect() {
    for (;;) {
        if (Input::touchCount() < 2 && zooScrollRect) zooScrollRect->enabled = true;
        co_await ScrollRectRefresh;
    }
}
