#pragma once
// The Cthulhu side-game in the save, the load and the new game: whether it runs, its weight,
// level, sacrifice switch and gem production, the beaten game, and the introduction that the end
// of the monkey apocalypse starts.
class SaveLoad;

namespace SideGameSave {

// New game: the side-game back to its start, its introduction not begun, the game not beaten.
void NewGame(SaveLoad& s);

}  // namespace SideGameSave
