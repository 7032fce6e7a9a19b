#pragma once
// The animal statistics tooltip's switch in the save, the load and the new game.
class SaveLoad;
namespace persistence { struct PlayerData; }

namespace ToolTipsSave {

// Save copy
// Member 544: the tooltip switch.
void CopyTo(persistence::PlayerData& d, const SaveLoad& s);

// Load
// The tooltip switch.
void Load(const persistence::PlayerData& R, SaveLoad& s);

// New game
// The tooltip off.
void NewGame(SaveLoad& s);

}  // namespace ToolTipsSave
