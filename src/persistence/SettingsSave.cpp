#include "persistence/SettingsSave.h"

#include "interface/Help.h"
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

}  // namespace SettingsSave
