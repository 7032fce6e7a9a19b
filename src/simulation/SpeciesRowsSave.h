#pragma once
// The species rows in the save, the load, the new game and the zoo sale: the species owned, the 40
// rows' counts, chances, upgrade levels, counters and capacity, the species ever unlocked, the
// species panels, and the early-game breeding bonus that follows them.
class SaveLoad;
namespace persistence { struct PlayerData; }

namespace SpeciesRowsSave {

// Save copy
// Member 6: the species owned.
void CopySpeciesOwned(persistence::PlayerData& d);
// Members 109-122: the rows of the species owned (later elements stay 0).
void CopyRows(persistence::PlayerData& d, const SaveLoad& s);
// Members 513-514: the species ever unlocked.
void CopyUnlockedOnce(persistence::PlayerData& d, const SaveLoad& s);

// Load
// The species owned (1 to 40).
void LoadSpeciesOwned(const persistence::PlayerData& R);
// The row objects of the species owned shown.
void ShowOwnedRows(SaveLoad& s);
// The species ever unlocked, never fewer than those owned.
void LoadUnlockedOnce(const persistence::PlayerData& R, SaveLoad& s);
// Rows 0 and 1 always, later rows of the species owned: counts, chances, upgrade levels, counters
// and capacity, each within its range.
void LoadRows(const persistence::PlayerData& R, SaveLoad& s);
// The species panels through the next species to unlock shown, the covers of those owned hidden.
void LoadPanels(SaveLoad& s);
// The early-game bonus by the species ever unlocked (none once a zoo has been sold, past three).
void LoadStartBonus(SaveLoad& s);

// New game
// The species panels 1 to 39 hidden behind their covers.
void NewGamePanels(SaveLoad& s);
// The row objects from 2 to the species count (none at start-up, where it is still 0) hidden.
void NewGameRowObjects(SaveLoad& s);
// The early-game bonus of a first zoo.
void NewGameStartBonus();
// One species ever unlocked, no species marked.
void NewGameUnlockedOnce(SaveLoad& s);
// Species 0 marked as unlocked once.
void NewGameFirstSpeciesUnlocked(SaveLoad& s);

// Zoo sale
// The row objects of species 2 to the old count - 1 hidden; panels 2 on hidden, covers 1 on shown.
void SalePanels(SaveLoad& s, int oldSpeciesCount);

// Shared by the orders
// The breeding loops of rows 2 to 39 stop (rows 0 and 1 keep theirs).
void StopBreeding(SaveLoad& s);
// Every row back to no animals, no upgrade levels, no counters and capacity 100.
void RowsToStart(SaveLoad& s);
// Birth and death chances and the capacity of every row.
void UpdateRates(SaveLoad& s);
// The buy and sell prices of all 40 rows.
void UpdatePrices(SaveLoad& s);
// The upgrade prices of the first `count` species (at most 40).
void UpgradePrices(SaveLoad& s, int count);
// One species owned.
void OneSpecies();

}  // namespace SpeciesRowsSave
