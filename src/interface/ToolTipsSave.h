#pragma once
// The animal statistics tooltip's switch in the save, the load and the new game.
class SaveLoad;
namespace persistence { struct PlayerData; }

namespace ToolTipsSave {

// New game: the tooltip off.
void NewGame(SaveLoad& s);

// Save copy: member 544.
void CopyTo(persistence::PlayerData& d, const SaveLoad& s);

// Load: the tooltip switch.
void Load(const persistence::PlayerData& R, SaveLoad& s);

}  // namespace ToolTipsSave
