/*
 * Carries the player's settings between the live game and the PlayerData record, and resets some
 * of them for a new game or a zoo sale. The copy functions only read the game, and the load
 * functions only store flags. ApplyBatterySaver therefore has to run after LoadDisplayFlags, whose
 * batterySaver value it turns into a frame rate and a toggle.
 */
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
// Save copy

void CopyBatterySaver(persistence::PlayerData& d, const SaveLoad& s) { d.batterySaver = s.batterySaver; }

void CopyFrameRate(persistence::PlayerData& d, const SaveLoad& s) { d.fpsIs60 = s.fpsIs60; }

void CopySignIn(persistence::PlayerData& d, const SaveLoad& s) { d.googlePlayNoAutoSignIn = s.googlePlayNoAutoSignIn; }

void CopyBottomBar(persistence::PlayerData& d) { d.bottomPanelLargeActive = SaveLoad::bottomPanelLargeActive; }

void CopyNotifications(persistence::PlayerData& d, const SaveLoad& s) {
    // help is used unchecked, so it must be set before this copy runs.
    d.notificationsBool = s.help->notificationsBool;
}

void CopyBetaRewardAndConsent(persistence::PlayerData& d, const SaveLoad& s) {
    d.betaRewardClaimedBool = s.betaRewardClaimedBool;
    d.GDPRbool = s.GDPRBool;
}

// ---------------------------------------------------------------------------------------------
// Load

void LoadDisplayFlags(const persistence::PlayerData& R, SaveLoad& s) {
    s.fpsIs60 = R.fpsIs60;
    SaveLoad::bottomPanelLargeActive = R.bottomPanelLargeActive;
    s.batterySaver = R.batterySaver;
}

void ApplyBatterySaver(SaveLoad& s) {
    // The rate follows batterySaver alone; fpsIs60 plays no part here.
    platform::System::SetTargetFrameRate(s.batterySaver ? 30 : 60);
    Show(s.batterySaverToggle, s.batterySaver);
    if (s.batterySaver) s.uiUpdates->AnimationDisableCheckAtStart();
}

void LoadSignInAndNotifications(const persistence::PlayerData& R, SaveLoad& s) {
    // SignIn returns at once while this is true, so load it before InitiateGooglePlayServices or
    // the player's opt-out is missed.
    s.googlePlayNoAutoSignIn = R.googlePlayNoAutoSignIn;
    s.help->notificationsBool = R.notificationsBool;
}

void LoadBetaReward(const persistence::PlayerData& R, SaveLoad& s) {
    // Once true, BetaRewardClaim closes its panel without adding the 50 science again.
    s.betaRewardClaimedBool = R.betaRewardClaimedBool;
}

// Restores the flag alone; the consent panel and attribution are not touched here.
void LoadConsent(const persistence::PlayerData& R, SaveLoad& s) { s.GDPRBool = R.GDPRbool; }

// ---------------------------------------------------------------------------------------------
// New game

void NewGameBatterySaver(SaveLoad& s) {
    s.batterySaver = false;
    platform::System::SetTargetFrameRate(60);
    Show(s.batterySaverToggle, false);
    // Cleared directly, because ApplyBatterySaver makes no animation call when the saver is off.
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

}  // namespace SettingsSave
