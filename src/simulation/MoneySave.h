#pragma once
// Money in the save, the load, the new game and the zoo sale: cash, gems and fossils, the free
// gems, and the buy multiplier with its bars.
class SaveLoad;
namespace persistence { struct PlayerData; }

namespace MoneySave {

// Save copy
// Members 3-5: cash, gems, fossils.
void CopyCurrencies(persistence::PlayerData& d);
// Member 8: the buy multiplier used.
void CopyMultiplierUsed(persistence::PlayerData& d);
// Member 520: the free gems used.
void CopyFreeGems(persistence::PlayerData& d);

// Load
// The free gems used.
void LoadFreeGems(const persistence::PlayerData& R);
// Cash, gems and fossils, and their texts.
void LoadCurrencies(const persistence::PlayerData& R, SaveLoad& s);
// The buy multiplier used.
void LoadMultiplierUsed(const persistence::PlayerData& R);
// Negative cash or gems after the catch-up become 0 (fossils are not clamped).
void ClampAfterLoad();

// New game
// Cash 150, no gems, no fossils, and their texts.
void NewGame(SaveLoad& s);
// The multiplier 1, its small bar with 1 selected, never used.
void NewGameMultiplier(SaveLoad& s);
// The free gems not yet taken.
void NewGameFreeGems();

// Zoo sale
// Cash 150, the multiplier 1.
void SaleStart();
// The multiplier 1, with the bar in use (small or large) showing 1 as selected.
void SaleMultiplierBar(SaveLoad& s);

// Shared by the orders
// The multiplier 1.
void MultiplierToOne();

}  // namespace MoneySave
