#pragma once
// The zoo statistics in the save, the load, the new game and the zoo sale: the zoo's start and
// value, the lifetime counters, the history of sold zoos and the cheat flags.
#include "platform/DateTime.h"

class SaveLoad;
namespace persistence { struct PlayerData; }

namespace StatisticsSave {

// Save copy
// Member 248: the zoo's start.
void CopyZooStart(persistence::PlayerData& d, const SaveLoad& s);
// Members 256-264: trades, spending, visitor income, boosts, upgrades and improvements bought.
void CopyCounters(persistence::PlayerData& d);
// Members 266-269: animals bought and sold, gems purchased, ads completed.
void CopyPurchases(persistence::PlayerData& d);
// Members 497-500: zoos sold, the current zoo's start, the values and dates of the sold zoos.
void CopyHistory(persistence::PlayerData& d, const SaveLoad& s);
// Members 516-519: the gem purchase counts.
void CopyGemPurchases(persistence::PlayerData& d);
// Members 521-524: the lifetime animal counters.
void CopyAccumulated(persistence::PlayerData& d, const SaveLoad& s);
// Member 549: the cheat flags, carried as they were loaded.
void CopyCheatFlags(persistence::PlayerData& d, const SaveLoad& s);

// Load
// The boosts, upgrades and improvements bought (their achievements follow them).
void LoadPurchaseCounts(const persistence::PlayerData& R);
// The zoo's start, the lifetime counters, zoos sold, the history and the current zoo's start.
void Load(const persistence::PlayerData& R, SaveLoad& s);
// The cheat flags.
void LoadCheatFlags(const persistence::PlayerData& R, SaveLoad& s);

// New game
// The zoo starts now.
void NewGameZooStart(SaveLoad& s);
// Every counter 0, no zoo sold and no history; the current zoo started at `now`.
void NewGame(SaveLoad& s, const platform::DateTime& now);
// No cheat flag.
void NewGameCheatFlags(SaveLoad& s);

// Zoo sale
// The sold zoo's value and date in the history (the first 200 sales), one more zoo sold, the new
// zoo's start date, and the zoos-sold achievements.
void SaleHistory(SaveLoad& s);
// The current zoo starts now.
void ZooStartsNow();
// This zoo's spending on improvements and upgrades, and its visitor income, back to 0.
void SaleSpending();

// Shared by the orders
// The zoo value is the cash.
void ZooValueIsCash();

}  // namespace StatisticsSave
