#include "simulation/CatchUpSave.h"

#include "persistence/PlayerData.h"
#include "persistence/SaveLoad.h"
#include "platform/SceneHelpers.h"
#include "simulation/Build.h"
#include "simulation/GameTime.h"

using platform::Show;

namespace CatchUpSave {

// ---------------------------------------------------------------------------------------------
// New game

void NewGameCheatMark(SaveLoad& s) {
    GameTime::cheater = false;
    if (s.gameTime) s.gameTime->CheaterTextDeactivate();
}

void NewGameIdlePanel(SaveLoad& s) { Show(s.idlePanel, false); }

void NewGameIdleCap() { Build::maxIdleTime = 7200; }

void NewGameNoTimeAway(SaveLoad& s) {
    if (s.gameTime) s.gameTime->secondsSinceClose = 0.0;
}

// ---------------------------------------------------------------------------------------------
// Save copy

void CopyCheatMark(persistence::PlayerData& d) { d.cheater = GameTime::cheater; }

}  // namespace CatchUpSave
