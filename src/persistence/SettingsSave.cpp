#include "persistence/SettingsSave.h"

#include "interface/Help.h"
#include "persistence/PlayerData.h"
#include "persistence/SaveLoad.h"
#include "platform/SceneHelpers.h"
#include "platform/System.h"
#include "simulation/UIUpdates.h"

using platform::Show;

namespace SettingsSave {

// ---------------------------------------------------------------------------------------------
// New game

void NewGameBatterySaver(SaveLoad& s) {
    s.batterySaver = false;
    platform::System::SetTargetFrameRate(60);
    Show(s.batterySaverToggle, false);
    s.uiUpdates->animationsDisabledBool = false;
}

void NewGameSignInAndBottomBar(SaveLoad& s) {
    s.googlePlayNoAutoSignIn = false;
    SaveLoad::bottomPanelLargeActive = false;
}

void NewGameNotifications(SaveLoad& s) { s.help->notificationsBool = false; }

// ---------------------------------------------------------------------------------------------
// Zoo sale

void SaleFrameRate(SaveLoad& s) { s.fpsIs60 = false; }

// ---------------------------------------------------------------------------------------------
// Save copy

void CopyBatterySaver(persistence::PlayerData& d, const SaveLoad& s) { d.batterySaver = s.batterySaver; }

void CopyFrameRate(persistence::PlayerData& d, const SaveLoad& s) { d.fpsIs60 = s.fpsIs60; }

void CopySignIn(persistence::PlayerData& d, const SaveLoad& s) { d.googlePlayNoAutoSignIn = s.googlePlayNoAutoSignIn; }

void CopyBottomBar(persistence::PlayerData& d) { d.bottomPanelLargeActive = SaveLoad::bottomPanelLargeActive; }

void CopyNotifications(persistence::PlayerData& d, const SaveLoad& s) {
    d.notificationsBool = s.help->notificationsBool;
}

void CopyBetaRewardAndConsent(persistence::PlayerData& d, const SaveLoad& s) {
    d.betaRewardClaimedBool = s.betaRewardClaimedBool;
    d.GDPRbool = s.GDPRBool;
}

}  // namespace SettingsSave
