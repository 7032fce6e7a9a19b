#pragma once
// Opening the zoo to visitors (once per player, for 200 cash) and the welcome screen's button.
#include "platform/Component.h"
#include "platform/ScreenObject.h"

class Visitors;
class Help;
class Stats;
class UIManager;
class UIUpdates;

class OpenZoo : public platform::Component {
public:
    platform::ScreenObject* improvementButton = nullptr;   // shown while the zoo is closed
    platform::ScreenObject* improvementButton2 = nullptr;  // shown once it is open
    platform::ScreenObject* improvementPanel = nullptr;
    platform::ScreenObject* visitors = nullptr;
    platform::ScreenObject* visitorIcon = nullptr;
    platform::ScreenObject* visitorDisplay = nullptr;
#define CLASS_FIELDS_LIST "simulation/OpenZooFields.inc"
#include "platform/ClassFields.inc"
    Visitors* visitorRestart = nullptr;
    Help* help = nullptr;
    Stats* stats = nullptr;
    UIManager* uiManager = nullptr;
    UIUpdates* uiUpdates = nullptr;
    platform::ScreenObject* buyMultiplier = nullptr;
    // The second bottom-panel button, which turns the panels' orange once the zoo is open.
    platform::ScreenObject* bottomPanelButton2 = nullptr;

    void OpenZooFunction();
    void WelcomeScreenDone() { welcomeScreenDone = true; }
};
