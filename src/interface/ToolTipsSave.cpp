/*
 * Carries the animal tooltip's switch, one bool, between its live component and the player record:
 * copied out on save, written back on load and cleared for a new game.
 */
#include "interface/ToolTipsSave.h"

#include "interface/AnimalToolTips.h"
#include "persistence/PlayerData.h"
#include "persistence/SaveLoad.h"

namespace ToolTipsSave {

// ---------------------------------------------------------------------------------------------
// Save copy

void CopyTo(persistence::PlayerData& d, const SaveLoad& s) {
    // With no tooltip component the record gets false, not its earlier value.
    d.animalToolTipBool = s.animalToolTips && s.animalToolTips->animalToolTipBool;
}

// ---------------------------------------------------------------------------------------------
// Load

void Load(const persistence::PlayerData& R, SaveLoad& s) {
    if (s.animalToolTips) s.animalToolTips->animalToolTipBool = R.animalToolTipBool;
}

// ---------------------------------------------------------------------------------------------
// New game

void NewGame(SaveLoad& s) {
    if (s.animalToolTips) s.animalToolTips->animalToolTipBool = false;
}

}  // namespace ToolTipsSave
