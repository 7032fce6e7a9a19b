#include "simulation/SpeciesRowsSave.h"

#include <algorithm>

#include "persistence/PlayerData.h"
#include "persistence/SaveLoad.h"
#include "platform/SceneHelpers.h"
#include "simulation/AnimalUnlock.h"
#include "simulation/ItemManager.h"
#include "simulation/Stats.h"
#include "simulation/UIUpdates.h"
#include "simulation/UpgradeManager2.h"

using platform::Show;

namespace SpeciesRowsSave {

// ---------------------------------------------------------------------------------------------
// New game and sale

void StopBreeding(SaveLoad& s) {
    for (int k = 2; k < 40 && k < static_cast<int>(s.animal.size()); ++k) s.animal[k]->StopMyMethod();
}

void RowsToStart(SaveLoad& s) {
    for (ItemManager* a : s.animal) {
        a->count = 0;
        a->birthRate = 0.0f;
        a->brBoostLevel = a->drBoostLevel = a->spBoostLevel = a->encBoostLevel = 0;
        a->animalsBorn = a->animalsDead = a->animalsBought = a->animalsSold = 0;
        a->improvementSellPriceBonus = 1.0f;
        a->maxCount = 100;
    }
}

void UpdateRates(SaveLoad& s) {
    s.uiUpdates->BirthRateUpdate();
    s.uiUpdates->DeathRateUpdate();
    s.uiUpdates->EnclosureUpdateAllAnimals();
}

void UpdatePrices(SaveLoad& s) {
    for (ItemManager* a : s.animal) a->AnimalPriceUpdate();
}

void UpgradePrices(SaveLoad& s, int count) {
    if (!s.upgradeManager2) return;
    for (int k = 0; k < count && k < 40; ++k) {
        s.upgradeManager2->i = k;
        s.upgradeManager2->CalculateAnimalUpgradePrices();
    }
}

void OneSpecies() { Stats::speciesOwned = 1; }

// ---------------------------------------------------------------------------------------------
// New game

void NewGamePanels(SaveLoad& s) {
    if (!s.animalUnlock) return;
    for (int k = 1; k < 40; ++k) {
        Show(s.animalUnlock->animalPanel, k, false);
        Show(s.animalUnlock->animalPanelCover, k, true);
    }
}

void NewGameRowObjects(SaveLoad& s) {
    for (int k = 2; k <= Stats::speciesOwned && k < 40; ++k) Show(s.animalObject, k, false);
}

void NewGameStartBonus() { SaveLoad::matingSpeedBonusAtGameStart = 0.7f; }

void NewGameUnlockedOnce(SaveLoad& s) {
    s.stats->animalsUnlockedOnce = 1;
    std::fill(s.stats->animalUnlockedOnce.begin(), s.stats->animalUnlockedOnce.end(), false);
}

void NewGameFirstSpeciesUnlocked(SaveLoad& s) { s.stats->animalUnlockedOnce[0] = true; }

// ---------------------------------------------------------------------------------------------
// Zoo sale

void SalePanels(SaveLoad& s, int oldSpeciesCount) {
    for (int k = 2; k < oldSpeciesCount; ++k) Show(s.animalObject, k, false);
    if (!s.animalUnlock) return;
    for (int k = 2; k < static_cast<int>(s.animalUnlock->animalPanel.size()); ++k)
        Show(s.animalUnlock->animalPanel, k, false);
    for (int k = 1; k < static_cast<int>(s.animalUnlock->animalPanelCover.size()); ++k)
        Show(s.animalUnlock->animalPanelCover, k, true);
}

// ---------------------------------------------------------------------------------------------
// Save copy

void CopySpeciesOwned(persistence::PlayerData& d) { d.speciesOwned = Stats::speciesOwned; }

void CopyRows(persistence::PlayerData& d, const SaveLoad& s) {
    for (int k = 0; k < Stats::speciesOwned && k < 40 && k < static_cast<int>(s.animal.size()); ++k) {
        const ItemManager& a = *s.animal[k];
        (*d.animCount)[k] = a.count;
        (*d.animBR)[k] = a.br;
        (*d.animDR)[k] = a.dr;
        (*d.animbrBoostLevel)[k] = a.brBoostLevel;
        (*d.animdrBoostLevel)[k] = a.drBoostLevel;
        (*d.animspBoostLevel)[k] = a.spBoostLevel;
        (*d.animencBoostLevel)[k] = a.encBoostLevel;
        (*d.animBorn)[k] = a.animalsBorn;
        (*d.animDead)[k] = a.animalsDead;
        (*d.animBought)[k] = a.animalsBought;
        (*d.animSold)[k] = a.animalsSold;
        (*d.animImprovementSellPriceBonus)[k] = a.improvementSellPriceBonus;
        (*d.animMaxCount)[k] = a.maxCount;
    }
}

void CopyUnlockedOnce(persistence::PlayerData& d, const SaveLoad& s) {
    for (std::size_t k = 0; k < 40; ++k) (*d.animalUnlockedOnce)[k] = s.stats->animalUnlockedOnce[k];
    d.animalsUnlockedOnce = s.stats->animalsUnlockedOnce;
}

}  // namespace SpeciesRowsSave
