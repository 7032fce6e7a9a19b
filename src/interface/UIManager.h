#pragma once
// Panel navigation. The panel flags exist already; the close chain and the panel slides come with
// the panel navigation.
#include "platform/Component.h"

class Achievements;

class UIManager : public platform::Component {
public:
    Achievements* achievements = nullptr;  // the achievement checks this component calls
    static inline bool improvementsOpen = false;
    static inline bool welcomeBackPanelOpen = false;
    static void ResetStatics() {
        improvementsOpen = false;
        welcomeBackPanelOpen = false;
    }
    void panelIsHiddenFalse7() {}  // TODO(pending): slide the welcome-back panel in

    void ClickOffFunction() {}     // TODO(pending): close the first open panel of the close chain
    void panelIsHiddenTrue1() {}   // TODO(pending): slide the open-zoo panel away
    void panelIsHiddenFalse() {}   // TODO(pending): slide the improvement panel in
};
