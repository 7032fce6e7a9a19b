#pragma once
// The data-use consent question. It comes in front of the welcome panel: it is answered first.
#include "app/scene/ViewReferences.h"
#include "platform/Button.h"
#include "platform/ScreenObject.h"

class SaveLoad;

namespace app {

struct ConsentPanelView {
    platform::ScreenObject* panel = nullptr;
    platform::Button* acceptButton = nullptr;

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        visit("panel", panel);
        visit("acceptButton", acceptButton);
    }
};

ConsentPanelView BuildConsentPanel(platform::ScreenObject& root, SaveLoad& saveLoad);

}  // namespace app
