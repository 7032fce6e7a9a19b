#pragma once
// The achievements in the save, the load and the new game: the 215 flags, the count of unlocked
// achievements and of claimed rewards, and the checks a load runs.
class SaveLoad;
namespace persistence { struct PlayerData; }

namespace AchievementsSave {

// Save copy
// Members 270-486: the counts and every flag.
void CopyTo(persistence::PlayerData& d);

// Load
// The triples of species 2 to 39, by the species ever unlocked: those of species 2-11 past 2
// species, 12-22 past 12, 23-31 past 23, 32-39 past 32.
void LoadSpeciesReached(const persistence::PlayerData& R, SaveLoad& s);
// The trade flags.
void LoadTradeFlags(const persistence::PlayerData& R);
// The trade achievements against the trade count as it stands.
void CheckTradeCount(SaveLoad& s);
// The counts, the triples of species 0 and 1, the families and the four specials; then the
// pictures and the specials revealed.
void Load(const persistence::PlayerData& R, SaveLoad& s);
// A running side-game means the monkey apocalypse was survived: its achievement.
void CheckRoboMonkeyApocalypse(SaveLoad& s);

// New game
// Every flag off, both tabs and the goals at their opening look, no reward claimed or
// waiting.
void NewGame(SaveLoad& s);

}  // namespace AchievementsSave
