#pragma once
// The animal statistics tooltip's switch in the save, the load and the new game.
class SaveLoad;

namespace ToolTipsSave {

// New game: the tooltip off.
void NewGame(SaveLoad& s);

}  // namespace ToolTipsSave
