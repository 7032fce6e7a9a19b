#pragma once
// Panel navigation. The panel flags exist already; the close chain and the panel slides come with
// the panel navigation.
#include <vector>

#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/ScreenObject.h"

class Achievements;
class AudioUnit;
class UpgradeManager2;

class UIManager : public platform::Component {
public:
    Achievements* achievements = nullptr;  // the achievement checks this component calls
#define CLASS_FIELDS_LIST "interface/UIManagerFields.inc"
#include "platform/ClassFields.inc"

    platform::ScreenObject* sellZooPanel = nullptr;
    // The bottom-bar buttons (index 2 boosts, 3 permanent upgrades, 5 the improvements sign, 6 the
    // trader sign; null where the scene has none yet) and the achievement and statistics buttons.
    std::vector<platform::Button*> bottomPanelButton;
    platform::ScreenObject* achievementButtonObject = nullptr;
    platform::ScreenObject* statsButtonObject = nullptr;

    // ---- per-species upgrade panel (until panel navigation lands)
    platform::Animator* upgradePanel = nullptr;        // its slide ("isHidden")
    platform::ScreenObject* upgradePanel1 = nullptr;   // its root
    UpgradeManager2* upgradeManager2 = nullptr;
    AudioUnit* audioUnit = nullptr;
    // Slides the panel in; no other panel closes and no sound plays.
    void IsHiddenFalse();
    // Slides it out; its root goes off 0.25 s later.
    void IsHiddenTrue();
    // Slides it out, stops its refresher, plays the close effect.
    void UpgradeManagerClose();

    void panelIsHiddenFalse7() {}  // TODO(pending): slide the welcome-back panel in

    void ClickOffFunction() {}     // TODO(pending): close the first open panel of the close chain
    void panelIsHiddenTrue1() {}   // TODO(pending): slide the open-zoo panel away
    void panelIsHiddenFalse() {}   // TODO(pending): slide the improvement panel in
};
