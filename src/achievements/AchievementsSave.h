#pragma once
// The achievements in the save, the load and the new game: the 215 flags, the count of unlocked
// achievements and of claimed rewards, and the checks a load runs.
class SaveLoad;
namespace persistence { struct PlayerData; }

namespace AchievementsSave {

// New game: every flag off, both tabs and the goals at their opening look, no reward claimed or
// waiting.
void NewGame(SaveLoad& s);

// Save copy: members 270-486, the counts and every flag.
void CopyTo(persistence::PlayerData& d);

}  // namespace AchievementsSave
