#pragma once
// The Cthulhu side-game in the save, the load and the new game: whether it runs, its weight,
// level, sacrifice switch and gem production, the beaten game, and the introduction that the end
// of the monkey apocalypse starts.
class SaveLoad;
namespace persistence { struct PlayerData; }

namespace SideGameSave {

// Save copy
// Members 501-511 (502-508 and 511 the side-game's state, 509 its introduction, 510 the
// beaten game).
void CopyTo(persistence::PlayerData& d, const SaveLoad& s);

// Load
// Whether the side-game runs and the game is beaten; a running side-game's weight, level (1 to
// 11), sacrifice switch, gem timer, gems waiting and production rate.
void Load(const persistence::PlayerData& R, SaveLoad& s);
// The introduction's flag; an introduction begun before the side-game runs goes on.
void LoadIntroduction(const persistence::PlayerData& R, SaveLoad& s);
// The side-game's own catch-up, unless it already ran.
void CatchUp(SaveLoad& s);

// New game
// The side-game back to its start, its introduction not begun, the game not beaten.
void NewGame(SaveLoad& s);

}  // namespace SideGameSave
