#pragma once
// The Cthulhu side-game in the save, the load and the new game: whether it runs, its weight,
// level, sacrifice switch and gem production, the beaten game, and the introduction that the end
// of the monkey apocalypse starts.
class SaveLoad;
namespace persistence { struct PlayerData; }

namespace SideGameSave {

// New game: the side-game back to its start, its introduction not begun, the game not beaten.
void NewGame(SaveLoad& s);

// Save copy: members 501-511 (502-508 and 511 the side-game's state, 509 its introduction, 510 the
// beaten game).
void CopyTo(persistence::PlayerData& d, const SaveLoad& s);

}  // namespace SideGameSave
