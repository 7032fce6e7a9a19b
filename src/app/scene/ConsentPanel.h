#pragma once
// The data-use consent question with its two pages, its agreement box and its play button, over a
// shade. It comes in front of the welcome panel: it is answered first.
#include "app/scene/ViewReferences.h"
#include "platform/Button.h"
#include "platform/ScreenObject.h"

class SaveLoad;

namespace app {

struct ConsentPanelView {
    platform::ScreenObject* background = nullptr;
    platform::ScreenObject* panel = nullptr;
    platform::Button* endUserAgreementButton = nullptr;
    platform::Button* privacyPolicyButton = nullptr;
    platform::Button* checkBox = nullptr;
    platform::ScreenObject* checkMark = nullptr;
    platform::Button* playButton = nullptr;  // usable once the box is ticked

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        visit("background", background);
        visit("panel", panel);
        visit("endUserAgreementButton", endUserAgreementButton);
        visit("privacyPolicyButton", privacyPolicyButton);
        visit("checkBox", checkBox);
        visit("checkMark", checkMark);
        visit("playButton", playButton);
    }
};

ConsentPanelView BuildConsentPanel(platform::ScreenObject& root, SaveLoad& saveLoad);

}  // namespace app
