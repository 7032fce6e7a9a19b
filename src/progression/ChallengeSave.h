#pragma once
// The zoo challenges in the save, the load, the new game and the zoo sale: the badges, the
// completed count and best tier, the running challenge, its times and its end zoo value, and the
// challenge loops.
#include "platform/DateTime.h"

class SaveLoad;
namespace persistence { struct PlayerData; }

namespace ChallengeSave {

// Save copy
// Members 550-558: the badges, the completed count, the running challenge, the best tier, the
// challenge times and the end zoo value.
void CopyTo(persistence::PlayerData& d, const SaveLoad& s);

// Load
// The badges, the completed count, the best tier (0 to 19), the running challenge and its times.
void Load(const persistence::PlayerData& R, SaveLoad& s);
// The running challenge's end zoo value.
void LoadEndZooValue(const persistence::PlayerData& R, SaveLoad& s);
// The availability loop, and the running challenge's loop when one runs.
void Resume(SaveLoad& s);

// New game
// No badge, no challenge done or running (the last one 100 hours before `now`), the
// challenge loops stopped.
void NewGame(SaveLoad& s, const platform::DateTime& now);

// Zoo sale
// The availability loop restarts once a zoo has been sold.
void Sale(SaveLoad& s);

}  // namespace ChallengeSave
