/*
 * Connects the offline catch-up to saving, loading and starting a new game. The cheat mark and
 * idle cap are static values, while the notice and the time away need a GameTime object and are
 * skipped without one.
 */
#include "simulation/CatchUpSave.h"

#include <cmath>

#include "persistence/PlayerData.h"
#include "persistence/SaveLoad.h"
#include "platform/SceneHelpers.h"
#include "progression/RareAnimals.h"
#include "simulation/Build.h"
#include "simulation/GameTime.h"

using platform::Show;

namespace CatchUpSave {

// ---------------------------------------------------------------------------------------------
// Save copy

void CopyCheatMark(persistence::PlayerData& d) { d.cheater = GameTime::cheater; }

// ---------------------------------------------------------------------------------------------
// Load

void LoadCheatMark(const persistence::PlayerData& R, SaveLoad& s) {
    GameTime::cheater = R.cheater;
    if (GameTime::cheater && s.gameTime) s.gameTime->CheaterTextActivate();
}

void LoadIdleCap(SaveLoad& s) {
    // A bonus of 1800 gives 9000 seconds. The rare-animal benefits must hold their loaded values
    // by now.
    Build::maxIdleTime = static_cast<int>(std::nearbyint(s.rareAnimals->currentBenefit[7] + 7200.0f));
}

void CatchUp(SaveLoad& s) {
    // A resume sets idleGameTime and the next pause clears it, so one absence is credited once.
    if (GameTime::idleGameTime || !s.gameTime) return;
    s.gameTime->IdleStarterFromSaveLoad();
    // Tells the resume handler in GameTime that this absence is already settled.
    s.idleLoadFromLoadScript = true;
}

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

}  // namespace CatchUpSave
