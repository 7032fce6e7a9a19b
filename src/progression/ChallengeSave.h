#pragma once
// The zoo challenges in the save, the load, the new game and the zoo sale: the badges, the
// completed count and best tier, the running challenge, its times and its end zoo value, and the
// challenge loops.
#include "platform/DateTime.h"

class SaveLoad;

namespace ChallengeSave {

// New game: no badge, no challenge done or running (the last one 100 hours before `now`), the
// challenge loops stopped.
void NewGame(SaveLoad& s, const platform::DateTime& now);

// Zoo sale: the availability loop restarts once a zoo has been sold.
void Sale(SaveLoad& s);

}  // namespace ChallengeSave
