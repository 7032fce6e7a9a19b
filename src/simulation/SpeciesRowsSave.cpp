/*
 * Copies the species rows to and from the save's per-species arrays and resets the rows, their
 * panels and their unlock records. Stats::speciesOwned drives most of the loops, so it must be
 * loaded before the rows and panels, and a reset that hides old rows needs the count from before
 * it drops to 1. The row resets touch only stored state; rates and prices are refreshed by
 * separate calls afterwards. Species are numbered from 0, and rows 0 and 1 are often treated apart
 * from the later ones.
 */
#include "simulation/SpeciesRowsSave.h"

#include <algorithm>
#include <cstdint>

#include "persistence/PlayerData.h"
#include "persistence/SaveLoad.h"
#include "persistence/SaveValues.h"
#include "platform/SceneHelpers.h"
#include "simulation/AnimalUnlock.h"
#include "simulation/ItemManager.h"
#include "simulation/Stats.h"
#include "simulation/UIUpdates.h"
#include "simulation/UpgradeManager2.h"

using persistence::At;
using persistence::Checked;
using platform::Show;

namespace {

constexpr int kMaxUpgradeLevel = 20;  // the birth-rate, death-rate and sell-price upgrades' top level

}  // namespace

namespace SpeciesRowsSave {

// ---------------------------------------------------------------------------------------------
// Save copy

void CopySpeciesOwned(persistence::PlayerData& d) { d.speciesOwned = Stats::speciesOwned; }

// Stops at the species owned, at 40 or at the end of the row list, whichever comes first: with 3
// owned, elements 0 to 2 are written and the rest are not touched. The arrays are dereferenced
// directly, so they must exist beforehand.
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

// Covers all 40 species, not just those owned, because a species unlocked in an earlier zoo still
// counts.
void CopyUnlockedOnce(persistence::PlayerData& d, const SaveLoad& s) {
    for (std::size_t k = 0; k < 40; ++k) (*d.animalUnlockedOnce)[k] = s.stats->animalUnlockedOnce[k];
    d.animalsUnlockedOnce = s.stats->animalsUnlockedOnce;
}

// ---------------------------------------------------------------------------------------------
// Load

void LoadSpeciesOwned(const persistence::PlayerData& R) {
    // The lower limit is 1 because a zoo has at least one species once loaded; the upper limit
    // keeps later loops within the 40 rows.
    Stats::speciesOwned = Checked("speciesOwned", R.speciesOwned, 1, 40);
}

void ShowOwnedRows(SaveLoad& s) {
    for (int k = 0; k < Stats::speciesOwned; ++k) Show(s.animalObject, k, true);
}

void LoadUnlockedOnce(const persistence::PlayerData& R, SaveLoad& s) {
    Stats& stats = *s.stats;
    stats.animalsUnlockedOnce = Checked("animalsUnlockedOnce", R.animalsUnlockedOnce, 0, 40);
    for (std::size_t k = 0; k < stats.animalUnlockedOnce.size(); ++k)
        stats.animalUnlockedOnce[k] = At(R.animalUnlockedOnce, k);
    // A species that is owned has been unlocked, so the total is raised if it falls short: 3 in
    // the save with 5 owned becomes 5. It relies on LoadSpeciesOwned having run.
    if (stats.animalsUnlockedOnce < Stats::speciesOwned) stats.animalsUnlockedOnce = Stats::speciesOwned;
}

// Restores stored values only; the caller still has to refresh rates and prices. Rows that are
// skipped keep whatever they held.
void LoadRows(const persistence::PlayerData& R, SaveLoad& s) {
    for (int k = 0; k < 40 && k < static_cast<int>(s.animal.size()); ++k) {
        // With 1 species owned, rows 0 and 1 are still read; with 5 owned, rows 0 to 4 are.
        if (k >= 2 && k >= Stats::speciesOwned) continue;
        ItemManager& a = *s.animal[k];
        a.br = At(R.animBR, k);
        a.dr = At(R.animDR, k);
        // The birth-, death- and sell-price upgrades stop at level 20; the enclosure has no top.
        a.brBoostLevel = Checked("animbrBoostLevel", At(R.animbrBoostLevel, k), 0, kMaxUpgradeLevel);
        a.drBoostLevel = Checked("animdrBoostLevel", At(R.animdrBoostLevel, k), 0, kMaxUpgradeLevel);
        a.spBoostLevel = Checked("animspBoostLevel", At(R.animspBoostLevel, k), 0, kMaxUpgradeLevel);
        // With INT32_MAX as the upper limit, only a negative level is out of range.
        a.encBoostLevel = Checked("animencBoostLevel", At(R.animencBoostLevel, k), 0, INT32_MAX);
        a.animalsBorn = At(R.animBorn, k);
        a.animalsDead = At(R.animDead, k);
        a.animalsBought = At(R.animBought, k);
        a.animalsSold = At(R.animSold, k);
        a.improvementSellPriceBonus = At(R.animImprovementSellPriceBonus, k);
        // Has to be read before the count, whose upper limit it is.
        a.maxCount = Checked("animMaxCount", At(R.animMaxCount, k), 0, INT32_MAX);
        a.count = Checked("animCount", At(R.animCount, k), 0, a.maxCount);  // never above its capacity
    }
}

void LoadPanels(SaveLoad& s) {
    if (!s.animalUnlock) return;
    // Owning 3 species (0, 1 and 2) shows panels 2 and 3 and hides covers 1 and 2, so panel 3
    // appears with its cover still on as the next to unlock. With 1 owned, neither loop runs.
    for (int j = 2; j <= Stats::speciesOwned; ++j) Show(s.animalUnlock->animalPanel, j, true);
    for (int j = 1; j < Stats::speciesOwned; ++j) Show(s.animalUnlock->animalPanelCover, j, false);
}

void LoadStartBonus(SaveLoad& s) {
    const int unlockedOnce = s.stats->animalsUnlockedOnce;
    // After a sale, a player with at most 3 species ever unlocked gets 0; in the other cases the
    // bonus is looked up from that number. It needs the total that LoadUnlockedOnce has already
    // corrected.
    SaveLoad::matingSpeedBonusAtGameStart =
        Stats::zoosSold != 0 && unlockedOnce <= 3 ? 0.0f : SaveLoad::MatingSpeedBonusFor(unlockedOnce);
}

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
    // Reads the count of the zoo being left, so it must run before OneSpecies; with the count
    // already at 1 it would hide nothing.
    for (int k = 2; k <= Stats::speciesOwned && k < 40; ++k) Show(s.animalObject, k, false);
}

void NewGameStartBonus() { SaveLoad::matingSpeedBonusAtGameStart = 0.7f; }

// Sets the total to 1 but clears every mark, so NewGameFirstSpeciesUnlocked has to follow; run
// earlier, its mark would be wiped here.
void NewGameUnlockedOnce(SaveLoad& s) {
    s.stats->animalsUnlockedOnce = 1;
    std::fill(s.stats->animalUnlockedOnce.begin(), s.stats->animalUnlockedOnce.end(), false);
}

void NewGameFirstSpeciesUnlocked(SaveLoad& s) { s.stats->animalUnlockedOnce[0] = true; }

// ---------------------------------------------------------------------------------------------
// Zoo sale

void SalePanels(SaveLoad& s, int oldSpeciesCount) {
    // The old count is passed in, so this works even after speciesOwned has been reset. An old
    // count of 5 hides rows 2 to 4; row 1 is not hidden.
    for (int k = 2; k < oldSpeciesCount; ++k) Show(s.animalObject, k, false);
    if (!s.animalUnlock) return;
    s.animalUnlock->HideBlankAnimalPanel();  // a full zoo's last line goes with the sale
    // Panel 1 is not hidden, but the loop below puts its cover back on, so species 1 is the next
    // to unlock.
    for (int k = 2; k < static_cast<int>(s.animalUnlock->animalPanel.size()); ++k)
        Show(s.animalUnlock->animalPanel, k, false);
    for (int k = 1; k < static_cast<int>(s.animalUnlock->animalPanelCover.size()); ++k)
        Show(s.animalUnlock->animalPanelCover, k, true);
}

// ---------------------------------------------------------------------------------------------
// Shared by the orders

void StopBreeding(SaveLoad& s) {
    // Takes in every row from 2 up, not just those owned, so it does not depend on whether
    // speciesOwned has been reset yet.
    for (int k = 2; k < 40 && k < static_cast<int>(s.animal.size()); ++k) s.animal[k]->StopMyMethod();
}

// Prices and the other rate fields are not reset here, so UpdateRates and UpdatePrices belong
// after it. Capacity returns to 100, the same as a new row's default.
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

// Goes through the whole row list, including species not owned, so their prices are current before
// they are unlocked.
void UpdatePrices(SaveLoad& s) {
    for (ItemManager* a : s.animal) a->AnimalPriceUpdate();
}

void UpgradePrices(SaveLoad& s, int count) {
    if (!s.upgradeManager2) return;
    // Sets i before each call, and it stays at the last species handled: a count of 3 leaves it at
    // 2.
    for (int k = 0; k < count && k < 40; ++k) {
        s.upgradeManager2->i = k;
        s.upgradeManager2->CalculateAnimalUpgradePrices();
    }
}

// Changes the count alone; rows and panels keep their state until their own resets run.
void OneSpecies() { Stats::speciesOwned = 1; }

}  // namespace SpeciesRowsSave
