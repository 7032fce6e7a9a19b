#pragma once
// The settings' service controls: the battery saver on the settings panel, the sign-in button,
// status and achievements button of the game-services sub-panel, and the beta-tester reward with
// its request for a rating.
#include "app/scene/SettingsPanel.h"
#include "app/scene/ViewReferences.h"
#include "platform/Button.h"
#include "platform/ScreenObject.h"
#include "platform/Text.h"

class Achievements;
class SaveLoad;
class UIManager;
class UIUpdates;

namespace app {

struct ServicesSettingsView {
    platform::Button* batterySaverButton = nullptr;
    platform::ScreenObject* batterySaverMark = nullptr;  // shown while the battery saver is on
    platform::Text* authStatus = nullptr;
    platform::Button* signInButton = nullptr;
    platform::Text* signInButtonText = nullptr;
    platform::Button* achievementsButton = nullptr;  // usable while signed in
    platform::ScreenObject* betaRewardPanel = nullptr;
    platform::Button* betaRewardClaimButton = nullptr;
    platform::ScreenObject* betaRatePanel = nullptr;
    platform::Button* betaReviewButton = nullptr;
    platform::Button* betaRateLaterButton = nullptr;

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        visit("batterySaverButton", batterySaverButton);
        visit("batterySaverMark", batterySaverMark);
        visit("authStatus", authStatus);
        visit("signInButton", signInButton);
        visit("signInButtonText", signInButtonText);
        visit("achievementsButton", achievementsButton);
        visit("betaRewardPanel", betaRewardPanel);
        visit("betaRewardClaimButton", betaRewardClaimButton);
        visit("betaRatePanel", betaRatePanel);
        visit("betaReviewButton", betaReviewButton);
        visit("betaRateLaterButton", betaRateLaterButton);
    }
};

ServicesSettingsView BuildServicesSettings(platform::ScreenObject& root, const SettingsPanelView& settings,
                                           SaveLoad& saveLoad, UIUpdates& uiUpdates, Achievements& achievements);

}  // namespace app
