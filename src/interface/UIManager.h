#pragma once
// Panel navigation. The panel flags exist already; the close chain and the panel slides come with
// the panel navigation.
#include <vector>

#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/ScreenObject.h"

class Achievements;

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

    void panelIsHiddenFalse7() {}  // TODO(pending): slide the welcome-back panel in

    void ClickOffFunction() {}     // TODO(pending): close the first open panel of the close chain
    void panelIsHiddenTrue1() {}   // TODO(pending): slide the open-zoo panel away
    void panelIsHiddenFalse() {}   // TODO(pending): slide the improvement panel in
};
