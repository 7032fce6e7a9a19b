#include "progression/SkinsSave.h"

#include <algorithm>

#include "persistence/SaveLoad.h"
#include "progression/Species.h"
#include "simulation/Stats.h"

namespace SkinsSave {

void NewGame(SaveLoad& s) {
    Species& species = *s.species;
    std::fill(species.animalSpeciesInt.begin(), species.animalSpeciesInt.end(), 0);
    for (auto& row : species.speciesUnlocked) row[1] = row[2] = row[3] = false;
    species.gemsSpentOnSpecies = 0;
    species.animalDetailPanelOpenedOnceBool = species.skinsTutorialCompleteBool = false;
    UnlockExtraSkins(s);
}

void UnlockExtraSkins(SaveLoad& s) {
    s.species->speciesUnlocked[0][2] = true;
    s.species->speciesUnlocked[6][3] = true;
    s.species->speciesUnlocked[16][2] = true;
    s.stats->speciesPackPurchasedBool = true;
}

}  // namespace SkinsSave
