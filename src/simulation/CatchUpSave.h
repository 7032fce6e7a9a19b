#pragma once
// The offline catch-up in the save, the load and the new game: the cheat mark of a clock turned
// back, the idle cap, the welcome-back panel and the time away.
class SaveLoad;
namespace persistence { struct PlayerData; }

namespace CatchUpSave {

// Save copy
// Member 512: the cheat mark.
void CopyCheatMark(persistence::PlayerData& d);

// Load
// The cheat mark, and its notice when set.
void LoadCheatMark(const persistence::PlayerData& R, SaveLoad& s);
// The idle cap: two hours and the rare animals' bonus, to the nearest second.
void LoadIdleCap(SaveLoad& s);
// The offline catch-up, unless a resume already handled it since the last pause.
void CatchUp(SaveLoad& s);

// New game
// No cheat mark, and its notice off.
void NewGameCheatMark(SaveLoad& s);
// The welcome-back panel off.
void NewGameIdlePanel(SaveLoad& s);
// The idle cap without rare-animal bonus: two hours.
void NewGameIdleCap();
// No time away.
void NewGameNoTimeAway(SaveLoad& s);

}  // namespace CatchUpSave
