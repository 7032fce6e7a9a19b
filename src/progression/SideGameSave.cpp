/*
 * Moves the side-game's state between Stats, Help and the save record, and puts it back to its
 * start for a new game. Load settles whether the side-game is running, and both the rest of Load
 * and LoadIntroduction depend on that answer, so Load has to come first. CatchUp is a separate
 * step that hands over to Stats.
 */
#include "progression/SideGameSave.h"

#include <cstdint>

#include "interface/Help.h"
#include "persistence/PlayerData.h"
#include "persistence/SaveLoad.h"
#include "persistence/SaveValues.h"
#include "simulation/Stats.h"

using persistence::Checked;

namespace {

constexpr int kMaxSideGameLevel = 11;  // the side-game's last level

}  // namespace

namespace SideGameSave {

// ---------------------------------------------------------------------------------------------
// Save copy

void CopyTo(persistence::PlayerData& d, const SaveLoad& s) {
    // Written whether or not the side-game runs; Load decides later which of these values count.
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

// ---------------------------------------------------------------------------------------------
// Load

void Load(const persistence::PlayerData& R, SaveLoad& s) {
    Stats& stats = *s.stats;
    stats.cthulhuActive = R.cthulhuActive;
    stats.beatGame = R.beatGame;
    // With the side-game not running, the remaining record values are ignored and Stats keeps what
    // it already holds.
    if (!stats.cthulhuActive) return;
    Stats::weight = R.weight;
    Stats::level = Checked("level", R.level, 1, kMaxSideGameLevel);
    Stats::sacrificeToggleOn = R.sacrificeToggleOn;
    stats.gemTimeStart = R.gemTimeStart;
    // The upper bound is the largest int, so in effect just negative counts fall outside the
    // range.
    stats.cthulhuGemsAvailable = Checked("cthulhuGemsAvailable", R.cthulhuGemsAvailable, 0, INT32_MAX);
    stats.timeUntilNextGem = R.timeUntilNextGem;
    stats.gemProductionRate = R.gemProductionRate;
}

void LoadIntroduction(const persistence::PlayerData& R, SaveLoad& s) {
    s.help->cthulhuPostMonkeyApocalypseStarted = R.cthulhuPostMonkeyApocalypseStarted;
    // Once the side-game is active its introduction is over, so the flag is restored without
    // starting the comments again.
    if (s.help->cthulhuPostMonkeyApocalypseStarted && !s.stats->cthulhuActive) s.help->ManualStartCthulhuComments();
}

void CatchUp(SaveLoad& s) {
    if (Stats::cthulhuWasLoaded) return;
    s.stats->CthulhuLoad();
    // Set just when the catch-up was started from here, not when the guard above found it already
    // done.
    s.cthulhuLoadFromLoadScript = true;
}

// ---------------------------------------------------------------------------------------------
// New game

void NewGame(SaveLoad& s) {
    s.stats->CthulhuReset();
    // This flag lives in Help, outside the Stats object reset above, so it is cleared separately.
    s.help->cthulhuPostMonkeyApocalypseStarted = false;
    s.stats->beatGame = false;
}

}  // namespace SideGameSave
