// The rate prompt, at the 10th and the 26th species until the player agrees or has sold more than
// four zoos, and the player's switch for local notifications.
#include "interface/Help.h"
#include "platform/Prefs.h"
#include "platform/SceneHelpers.h"
#include "platform/Settings.h"
#include "platform/System.h"
#include "simulation/Stats.h"

using platform::Interactable;
using platform::Show;

namespace {

constexpr float kLockRetrySeconds = 2.0f;
constexpr float kLeadSeconds = 8.0f;
constexpr float kAnswerStepSeconds = 1.0f;
constexpr int kMostZoosSold = 4;
// The preference that remembers the player has used the notification toggle (in any game).
const char* const kToggleUsedPref = "notificationsToggleUsed";
const char* const kRatePromptText =
    "Hey! Now that I've trained you to be this superb zoo keeper, I would greatly appreciate it if you took a "
    "moment to review the game! What do you think?";

}  // namespace

void Help::RegisterRatePromptRoutines() {
    RegisterRoutine("RateUs1", [this] { return RateUs1(); });
    RegisterRoutine("RateYesFunction", [this] { return RateYesFunction(); });
    RegisterRoutine("RateNoFunction", [this] { return RateNoFunction(); });
}

void Help::RateUs1Start() { StartRoutine("RateUs1"); }
void Help::RateYesFunctionStart() { StartRoutine("RateYesFunction"); }
void Help::RateNoFunctionStart() { StartRoutine("RateNoFunction"); }

platform::Routine Help::RateUs1() {
    if (userRated || Stats::zoosSold > kMostZoosSold) co_return;
    while (helpActive) co_await platform::Wait(kLockRetrySeconds);
    helpActive = true;
    co_await platform::Wait(kLeadSeconds);
    ShowMessage(Box::Large, Face::Happy, kRatePromptText);
    Interactable(textBox12Button, false);
    SlideHelpPanelIn();
    Show(RateYes, true);
    Show(RateNo, true);
}

platform::Routine Help::RateYesFunction() {
    platform::System::OpenUrl("market://details?id=" + platform::Settings::Get("store.applicationId"));
    co_await platform::Wait(kAnswerStepSeconds);
    SlideHelpPanelOut();
    co_await platform::Wait(kAnswerStepSeconds);
    EndRatePrompt();
    userRated = true;
}

platform::Routine Help::RateNoFunction() {
    SlideHelpPanelOut();
    co_await platform::Wait(kAnswerStepSeconds);
    EndRatePrompt();
}

void Help::EndRatePrompt() {
    RestoreIdlePanel(Box::Large, Face::Happy);
    Interactable(textBox12Button, true);
    helpActive = false;
    Show(RateYes, false);
    Show(RateNo, false);
}

// The player's own choice stands: once the toggle has been used, the game leaves the switch alone.
void Help::NotificationMessageStart() {
    if (!platform::Prefs::HasKey(kToggleUsedPref)) notificationsBool = true;
}

void Help::NotificationsToggleFunction() {
    notificationsBool = !notificationsBool;
    Show(notificationsCheckMark, notificationsBool);
    platform::Prefs::SetString(kToggleUsedPref, "1");
    platform::Prefs::Save();
}

void Help::NotificationsChecker() { Show(notificationsCheckMark, notificationsBool); }
