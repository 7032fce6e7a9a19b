#pragma once
// Time away: the engine's pause and resume notices, the offline catch-up of breeding, deaths,
// visitor income and side-game gems after an absence, the welcome-back panel and the cheat mark.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/DateTime.h"
#include "platform/ScreenObject.h"
#include "platform/Text.h"
#include "platform/TimeSpan.h"

class ItemManager;
class RareAnimals;
class Notifications;
class SaveLoad;
class UIManager;
class AudioUnit;
class Help;
class TextColorChanger;
class Events;
class Stats;

class GameTime : public platform::Component {
public:
    platform::Text* idleTimeDisplay = nullptr;
    platform::Text* visitorIdleIncomeText = nullptr;
    std::vector<ItemManager*> animal;
    RareAnimals* rareAnimals = nullptr;
    Notifications* notifications = nullptr;
#define CLASS_FIELDS_LIST "simulation/GameTimeFields.inc"
#include "platform/ClassFields.inc"
    double actualSeconds = 0.0;
    double secondsSinceClose = 0.0;
    int i = 0;
    float popPerSec = 0.0f, bornWhileAwayPerSec = 0.0f, deadWhileAwayPerSec = 0.0f;
    float secondsSinceCloseFloat = 0.0f;
    float visitorIdleIncome = 0.0f;
    double idleSeconds = 0.0;
    double idleMinutes = 0.0;
    float idleReducer = 1.0f;
    bool gameWasPaused = false;
    platform::TimeSpan difference;
    platform::DateTime currentDate;
    platform::DateTime oldDate;
    platform::ScreenObject* idlePanel = nullptr;
    platform::ScreenObject* idlePanelBackground = nullptr;
    SaveLoad* saveLoad = nullptr;
    UIManager* uiManager = nullptr;
    AudioUnit* audioUnit = nullptr;
    Help* help = nullptr;
    std::vector<TextColorChanger*> textColorChanger;
    Events* events = nullptr;
    Stats* stats = nullptr;
    platform::ScreenObject* cheaterText = nullptr;
    std::vector<std::string> idlePanelButtonString;
    platform::Text* idlePanelButtonText = nullptr;
    bool timeWarpActiveBool = false;
    platform::Text* idlePanelIdleTimeText = nullptr;

    void Start() override;
    void OnApplicationPause(bool pause) override;
    void IdleCalculations();
    void IdleStarterFromSaveLoad();
    void WelcomeBackIdlePanelText();
    void PushNotifications();
    void CheaterTextActivate();
    void CheaterTextDeactivate();

    // The last save time from "sysString" as UTC ticks; false when it is missing or unreadable.
    static bool ReadLastSaveUtcTicks(std::int64_t& utcTicks);

private:
    void ResumeSteps(bool fromLoad);
};
