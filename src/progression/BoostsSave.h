#pragma once
// The gem boosts in the save, the load, the new game and the zoo sale: the mating, visitor and
// animal boosts (in force or ready, with their controls) and the boosts' purchase counters.
class SaveLoad;
namespace persistence { struct PlayerData; }

namespace BoostsSave {

// Save copy
// Members 192-216: the boosts' end times, which are in force, the boosted species and
// the purchase counters.
void CopyTo(persistence::PlayerData& d, const SaveLoad& s);

// Load
// Each boost in force with its end time, effect, controls and timer (else not in force),
// the boosted species, and the purchase counters.
void Load(const persistence::PlayerData& R, SaveLoad& s);

// New game
// The mating boost ready; no boost ever bought, no gems spent on boosts.
void NewGameMatingBoost(SaveLoad& s);
// The visitor and animal boosts ready.
void NewGameOtherBoosts(SaveLoad& s);

// Zoo sale
// The three boosts ready, this zoo's purchase counts of the visitor, birth-rate,
// donation, windfall and time-warp boosts back to 0, the breeding interval recomputed.
void Sale(SaveLoad& s);

}  // namespace BoostsSave
