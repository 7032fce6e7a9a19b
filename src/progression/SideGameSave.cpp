#include "progression/SideGameSave.h"

#include "interface/Help.h"
#include "persistence/SaveLoad.h"
#include "simulation/Stats.h"

namespace SideGameSave {

void NewGame(SaveLoad& s) {
    s.stats->CthulhuReset();
    s.help->cthulhuPostMonkeyApocalypseStarted = false;
    s.stats->beatGame = false;
}

}  // namespace SideGameSave
