#include "progression/SideGameSave.h"

#include "interface/Help.h"
#include "persistence/PlayerData.h"
#include "persistence/SaveLoad.h"
#include "simulation/Stats.h"

namespace SideGameSave {

void NewGame(SaveLoad& s) {
    s.stats->CthulhuReset();
    s.help->cthulhuPostMonkeyApocalypseStarted = false;
    s.stats->beatGame = false;
}

// ---------------------------------------------------------------------------------------------
// Save copy

void CopyTo(persistence::PlayerData& d, const SaveLoad& s) {
    const Stats& stats = *s.stats;
    d.cthulhuActive = stats.cthulhuActive;
    d.weight = Stats::weight;
    d.level = Stats::level;
    d.sacrificeToggleOn = Stats::sacrificeToggleOn;
    d.gemTimeStart = stats.gemTimeStart;
    d.cthulhuGemsAvailable = stats.cthulhuGemsAvailable;
    d.timeUntilNextGem = stats.timeUntilNextGem;
    d.cthulhuPostMonkeyApocalypseStarted = s.help->cthulhuPostMonkeyApocalypseStarted;
    d.beatGame = stats.beatGame;
    d.gemProductionRate = stats.gemProductionRate;
}

}  // namespace SideGameSave
