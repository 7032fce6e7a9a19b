/*
 * Carries the rare animals' state between the running game and the save record, and resets it for
 * a new game or a zoo sale. Loading takes two steps: Load copies the stored values into
 * RareAnimals, then AfterLoad rebuilds what depends on them, such as prices and benefits. A new
 * game likewise clears ownership in NewGame before NewGameTwoOwned hands out indices 18 and 19.
 * The live state is reached through SaveLoad, while the bundle flags sit in Stats.
 */
#include "progression/RareAnimalsSave.h"

#include <algorithm>

#include "persistence/PlayerData.h"
#include "persistence/SaveLoad.h"
#include "persistence/SaveValues.h"
#include "platform/SceneHelpers.h"
#include "progression/RareAnimals.h"
#include "simulation/Counters.h"
#include "simulation/ItemManager.h"
#include "simulation/Stats.h"

using persistence::At;
using persistence::Checked;
using platform::Show;

namespace RareAnimalsSave {

// ---------------------------------------------------------------------------------------------
// Save copy

void CopyTo(persistence::PlayerData& d, const SaveLoad& s) {
    const RareAnimals& rare = *s.rareAnimals;
    // The record's arrays are written by index, so they must already exist at full size: 3 offers,
    // 20 flags and levels, up to 40 cash entries.
    for (std::size_t k = 0; k < 3; ++k) (*d.pickRareAnimalInt)[k] = rare.pickRareAnimalInt[k];
    d.rareAnimalsOwned = rare.rareAnimalsOwned;
    for (std::size_t k = 0; k < 20; ++k) {
        (*d.animalUnlockedBool)[k] = rare.animalUnlockedBool[k];
        (*d.rareAnimalLevel)[k] = rare.level[k];
    }
    d.rareAnimalUpgradesPurchased = rare.rareAnimalUpgradesPurchased;
    // Entries from speciesOwned upwards keep whatever the record held before.
    for (int k = 0; k < Stats::speciesOwned && k < 40; ++k)
        (*d.cashEarnedFromShinigami)[k] = rare.cashEarnedFromShinigami[k];
    d.cashEarnedFromShinigamiTotal = rare.cashEarnedFromShinigamiTotal;
    d.rerollCount = rare.rerollCount;
    d.totalFossilsSpent = rare.totalFossilsSpent;
    d.totalFossilsEarned = rare.totalFossilsEarned;
    d.maxRareAnimals = rare.maxRareAnimals;
}

void CopyBundles(persistence::PlayerData& d) {
    d.bundlePurchasedBool1 = true;
    d.bundlePurchasedBool2 = true;
}

// ---------------------------------------------------------------------------------------------
// Load

void Load(const persistence::PlayerData& R, SaveLoad& s) {
    RareAnimals& rare = *s.rareAnimals;
    // Checked once the animals owned are known (AfterLoad).
    for (std::size_t k = 0; k < rare.pickRareAnimalInt.size(); ++k)
        rare.pickRareAnimalInt[k] = At(R.pickRareAnimalInt, k);
    rare.rareAnimalsOwned = Checked("rareAnimalsOwned", R.rareAnimalsOwned, 0, RareAnimals::kCount);
    rare.rareAnimalUpgradesPurchased = R.rareAnimalUpgradesPurchased;
    rare.rerollCount = R.rerollCount;
    rare.totalFossilsSpent = R.totalFossilsSpent;
    rare.totalFossilsEarned = R.totalFossilsEarned;
    for (std::size_t k = 0; k < rare.animalUnlockedBool.size(); ++k) {
        rare.animalUnlockedBool[k] = At(R.animalUnlockedBool, k);
        // The upper bound differs per index and is 1 where the catalogue has no animal. Level 0 is
        // accepted too, and initialization later raises an unowned index to 1.
        const int top = RareAnimals::MaxLevelOf(static_cast<int>(k));
        rare.level[k] = Checked("rareAnimalLevel", At(R.rareAnimalLevel, k), 0, top);
    }
    // Stats::speciesOwned decides how many entries are taken, so it has to hold the loaded game's
    // value before this runs.
    for (int k = 0; k < Stats::speciesOwned; ++k)
        rare.cashEarnedFromShinigami[k] = At(R.cashEarnedFromShinigami, static_cast<std::size_t>(k));
    rare.cashEarnedFromShinigamiTotal = R.cashEarnedFromShinigamiTotal;
    rare.maxRareAnimals = Checked("maxRareAnimals", R.maxRareAnimals, 0, RareAnimals::kCount);
}

void AfterLoad(SaveLoad& s) {
    RareAnimals& rare = *s.rareAnimals;
    // Recounts the owned animals from the loaded flags, so the loop below adds just the missing
    // ones: three bought animals with neither 18 nor 19 give 3 here and 5 after it.
    rare.RareAnimalsInitialization();
    for (int k : {18, 19}) {
        if (!rare.animalUnlockedBool[k]) {
            rare.animalUnlockedBool[k] = true;
            rare.rareAnimalsOwned += 1;
        }
    }
    rare.CheckLoadedOffers();
    // Comes after the grant above, since an index still unowned would get its neutral value
    // instead of its benefit.
    rare.CalculateRareAnimalBenefits();
}

void LoadBundles(SaveLoad& s) { s.stats->bundlePurchasedBool1 = s.stats->bundlePurchasedBool2 = true; }

// ---------------------------------------------------------------------------------------------
// New game

void NewGame(SaveLoad& s) {
    RareAnimals& rare = *s.rareAnimals;
    rare.rareAnimalsOwned = rare.rareAnimalUpgradesPurchased = rare.rerollCount = 0;
    rare.totalFossilsSpent = rare.totalFossilsEarned = 0;
    for (int k = 0; k < RareAnimals::kCount; ++k) {
        // The row is hidden before the flag is cleared, because the flag tells which rows belong
        // to owned animals.
        if (rare.animalUnlockedBool[k]) Show(rare.animalPanelObject[k], false);
        rare.animalUnlockedBool[k] = false;
        rare.level[k] = 0;
    }
    rare.cashEarnedFromShinigamiTotal = 0.0f;
    std::fill(rare.cashEarnedFromShinigami.begin(), rare.cashEarnedFromShinigami.end(), 0.0f);
    rare.StopWerewolfRoutine();
    rare.trexUnlocked = false;
    rare.maxRareAnimals = 2;
    // Runs last because it works from the cleared flags: the zero levels set above become 1 and
    // the level-up prices are recomputed to match.
    rare.RareAnimalsInitialization();
}

void NewGameTwoOwned(SaveLoad& s) {
    RareAnimals& rare = *s.rareAnimals;
    for (int k : {18, 19}) {
        rare.animalUnlockedBool[k] = true;
        // Added without testing the flag, so NewGame must have run first: the count then goes from
        // 0 to 2, whereas a second call would make it 4.
        rare.rareAnimalsOwned += 1;
        rare.level[k] = 1;
    }
    s.stats->bundlePurchasedBool1 = s.stats->bundlePurchasedBool2 = true;
}

// ---------------------------------------------------------------------------------------------
// Zoo sale

void SaleDeathCash(SaveLoad& s, int oldSpeciesCount) {
    RareAnimals& rare = *s.rareAnimals;
    rare.cashEarnedFromShinigamiTotal = 0.0f;
    for (int k = 0; k < oldSpeciesCount && k < static_cast<int>(rare.cashEarnedFromShinigami.size()); ++k)
        rare.cashEarnedFromShinigami[static_cast<std::size_t>(k)] = 0.0f;
}

void SalePhoenix(SaveLoad& s) {
    // Replaces the first species' count instead of adding to it. The benefit is read as last
    // computed, so it must already match Phoenix's level.
    if (s.rareAnimals->animalUnlockedBool[9] && !s.animal.empty())
        s.animal[0]->count = RoundToIntEven(s.rareAnimals->currentBenefit[9]);
}

}  // namespace RareAnimalsSave
