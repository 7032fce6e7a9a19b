#pragma once
// The zoo challenges in the save, the load, the new game and the zoo sale: the badges, the
// completed count and best tier, the running challenge, its times and its end zoo value, and the
// challenge loops.
#include "platform/DateTime.h"

class SaveLoad;
namespace persistence { struct PlayerData; }

namespace ChallengeSave {

// New game: no badge, no challenge done or running (the last one 100 hours before `now`), the
// challenge loops stopped.
void NewGame(SaveLoad& s, const platform::DateTime& now);

// Zoo sale: the availability loop restarts once a zoo has been sold.
void Sale(SaveLoad& s);

// Save copy: members 550-558.
void CopyTo(persistence::PlayerData& d, const SaveLoad& s);

}  // namespace ChallengeSave
