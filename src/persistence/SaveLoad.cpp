#include "persistence/SaveLoad.h"

#include "simulation/ItemManager.h"
#include "simulation/SpeciesTable.h"
#include "simulation/Stats.h"
#include "simulation/UIUpdates.h"

float SaveLoad::MatingSpeedBonusFor(int animalsUnlockedOnce) {
    switch (animalsUnlockedOnce) {
        case 1: return 0.7f;
        case 2: return 0.6f;
        case 3: return 0.3f;
        default: return 0.0f;
    }
}

void SaveLoad::OnEnable() {
    AnimalInitialization();
    // TODO(pending): set the save path, initialise notifications, load the save (or the backup, or
    // set up a new game), then the version gate, auto-save, sign-in, consent and attribution.
}

void SaveLoad::AnimalInitialization() {
    for (std::size_t k = 0; k < animal.size() && k < kSpeciesTable.size(); ++k) {
        ItemManager& row = *animal[k];
        const SpeciesBase& base = kSpeciesTable[k];
        row.baseBR = base.baseBR;
        row.baseDR = base.baseDR;
        row.baseCost = base.baseCost;
        row.animalName = base.name;
        if (k >= 1) row.unlockPrice = base.unlockPrice;
        row.biomeInt = base.biome;
    }
    uiUpdates->AnimalNameFill();
    stats->animalUnlockedOnce[0] = true;
}
