/*
 * Moves the skin state between the live Species object and the save record, resets it for a new
 * game and repairs it after a load. CopyTo and Load mirror each other field by field, so a value
 * added to one needs its counterpart in the other. Load only copies: granting the extra skins and
 * checking the result are separate steps, UnlockExtraSkins first and ValidateTiers after it.
 * Bonuses and the unlocked count are not copied, since Species::Start derives them from the
 * unlocked table.
 */
#include "progression/SkinsSave.h"

#include <algorithm>
#include <string>

#include "persistence/PlayerData.h"
#include "persistence/SaveLoad.h"
#include "persistence/SaveValues.h"
#include "platform/Log.h"
#include "progression/Species.h"
#include "simulation/Stats.h"

using persistence::At;
using persistence::Checked;

namespace SkinsSave {

// ---------------------------------------------------------------------------------------------
// Save copy

void CopyTo(persistence::PlayerData& d, const SaveLoad& s) {
    const Species& species = *s.species;
    // Both tables of the record must already exist, with room for 40 species and 4 columns,
    // because they are dereferenced without a test.
    for (int r = 0; r < 40; ++r) {
        for (int c = 1; c < 4; ++c) d.speciesUnlocked->at(r, c) = species.speciesUnlocked[r][c];
        (*d.animalSpeciesInt)[r] = species.animalSpeciesInt[r];
    }
    d.gemsSpentOnSpecies = species.gemsSpentOnSpecies;
    d.animalDetailPanelOpenedOnceBool = species.animalDetailPanelOpenedOnceBool;
    d.skinsTutorialCompleteBool = species.skinsTutorialCompleteBool;
}

void CopyPack(persistence::PlayerData& d) { d.speciesPackPurchasedBool = true; }

// ---------------------------------------------------------------------------------------------
// Load

void Load(const persistence::PlayerData& R, SaveLoad& s) {
    Species& species = *s.species;
    for (int k = 0; k < 40; ++k) {
        species.animalSpeciesInt[k] = Checked("animalSpeciesInt", At(R.animalSpeciesInt, k), 0, 3);
        // A table that is absent or too small gives false for the cells it lacks, so unlocks still
        // in memory are overwritten, not kept. The null and size tests must stay ahead of at().
        for (int c = 1; c < 4; ++c)
            species.speciesUnlocked[k][c] = R.speciesUnlocked && k < R.speciesUnlocked->rows &&
                                            c < R.speciesUnlocked->columns && R.speciesUnlocked->at(k, c);
    }
    species.gemsSpentOnSpecies = R.gemsSpentOnSpecies;
    species.animalDetailPanelOpenedOnceBool = R.animalDetailPanelOpenedOnceBool;
    species.skinsTutorialCompleteBool = R.skinsTutorialCompleteBool;
}

// ---------------------------------------------------------------------------------------------
// New game

void NewGame(SaveLoad& s) {
    Species& species = *s.species;
    std::fill(species.animalSpeciesInt.begin(), species.animalSpeciesInt.end(), 0);
    for (auto& row : species.speciesUnlocked) row[1] = row[2] = row[3] = false;
    species.gemsSpentOnSpecies = 0;
    species.animalDetailPanelOpenedOnceBool = species.skinsTutorialCompleteBool = false;
    // Has to follow the clearing above, which would otherwise lock these three skins again.
    UnlockExtraSkins(s);
}

// ---------------------------------------------------------------------------------------------
// Shared by the orders

void UnlockExtraSkins(SaveLoad& s) {
    s.species->speciesUnlocked[0][2] = true;
    s.species->speciesUnlocked[6][3] = true;
    s.species->speciesUnlocked[16][2] = true;
    s.stats->speciesPackPurchasedBool = true;
}

// A skin that does not exist cannot have been unlocked, and a species shows only a look it has
// unlocked: a save that says otherwise gets the standard look.
void ValidateTiers(SaveLoad& s) {
    Species& species = *s.species;
    for (int k = 0; k < Species::kSpecies; ++k) {
        auto& unlocked = species.speciesUnlocked[static_cast<std::size_t>(k)];
        for (int t = 1; t < Species::kTiers; ++t) {
            if (!unlocked[static_cast<std::size_t>(t)] || Species::TierExists(k, t)) continue;
            platform::Log::Warning("Save value speciesUnlocked: species " + std::to_string(k) + " has no skin " +
                                   std::to_string(t) + ", left locked");
            unlocked[static_cast<std::size_t>(t)] = false;
        }
        // Runs after the tier loop to see the corrected locks: species 1 saved with tier 1
        // unlocked and shown loses the unlock first, then falls back to look 0.
        int& shown = species.animalSpeciesInt[static_cast<std::size_t>(k)];
        // Look 0 needs its own test because column 0 is not set when a look is unlocked. Other
        // values index the row directly, so they must be 1 to 3 by now.
        if (shown == 0 || unlocked[static_cast<std::size_t>(shown)]) continue;
        platform::Log::Warning("Save value animalSpeciesInt: species " + std::to_string(k) + " shows locked skin " +
                               std::to_string(shown) + ", using 0");
        shown = 0;
    }
}

}  // namespace SkinsSave
