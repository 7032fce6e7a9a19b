#pragma once
// Two fingers zoom the drawn zoo within fixed limits, while one finger pans its scroll view: the
// view is switched off while two fingers are down and back on within 0.2 s of them lifting.
#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/ScreenObject.h"
#include "platform/ScrollRect.h"

class PinchZoom : public platform::Component {
public:
    float orthoZoomSpeed = 0.0f;  // zoom per screen pixel of change in the fingers' distance
    platform::ScrollRect* zooScrollRect = nullptr;
    platform::ScreenObject* zooScrollRectTransform = nullptr;  // the zoomed content: its scale is the zoom
    platform::Wait ScrollRectRefresh{0.2f};

    PinchZoom();
    void Start() override;
    // The pinch step.
    void Update() override;
    platform::Routine EnableScrollRect();
};
