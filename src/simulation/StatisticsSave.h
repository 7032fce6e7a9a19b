#pragma once
// The zoo statistics in the save, the load, the new game and the zoo sale: the zoo's start and
// value, the lifetime counters, the history of sold zoos and the cheat flags.
#include "platform/DateTime.h"

class SaveLoad;

namespace StatisticsSave {

// New game
// The zoo starts now.
void NewGameZooStart(SaveLoad& s);
// Every counter 0, no zoo sold and no history; the current zoo started at `now`.
void NewGame(SaveLoad& s, const platform::DateTime& now);
// No cheat flag.
void NewGameCheatFlags(SaveLoad& s);

// New game and sale
// The zoo value is the cash.
void ZooValueIsCash();

// Zoo sale
// The sold zoo's value and date in the history (the first 200 sales), one more zoo sold, the new
// zoo's start date, and the zoos-sold achievements.
void SaleHistory(SaveLoad& s);
// The current zoo starts now.
void ZooStartsNow();
// This zoo's spending on improvements and upgrades, and its visitor income, back to 0.
void SaleSpending();

}  // namespace StatisticsSave
