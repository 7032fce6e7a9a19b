/*
 * Opens the next species of the zoo, whose number equals the count of species already owned.
 * animalUnlock tests the cash and the size of the previous herd, takes the price, uncovers the
 * species and reveals the panel after it. Private steps then set the starting count, note a
 * first-ever unlock, refresh the mating bonus and bring prices and capacity up to date.
 * FirstTimeRecord has to run before SetEarlyGameBonus, which reads the total it raises.
 * AnimalPanelsSetup shows the same panel state from the owned count alone.
 */
#include "simulation/AnimalUnlock.h"

#include <string>

#include "achievements/Achievements.h"
#include "interface/Help.h"
#include "platform/Analytics.h"
#include "platform/NumberText.h"
#include "platform/SceneHelpers.h"
#include "persistence/SaveLoad.h"
#include "progression/Boosts.h"
#include "progression/Challenge.h"
#include "progression/RareAnimals.h"
#include "simulation/Counters.h"
#include "simulation/ItemManager.h"
#include "simulation/Money.h"
#include "simulation/Stats.h"
#include "simulation/UIUpdates.h"
#include "simulation/UpgradeManager2.h"
#include "simulation/Visitors.h"

using platform::Show;

// Events go out for species 1 to 10, for even numbers from 12 to 38, and for 39. So 12 sends one,
// while 11 and 13 do not.
bool AnimalUnlock::SendsUnlockEvent(int n) {
    if (n >= 1 && n <= 10) return true;
    if (n >= 12 && n <= 38 && n % 2 == 0) return true;
    return n == 39;
}

void AnimalUnlock::StartingAnimals(int n) {
    ItemManager& row = *animal[n];
    // The count is overwritten, not added to. With rare animal 9 unlocked, a benefit of 2.5 gives
    // 2 animals because halves round to even; without it the species starts empty.
    row.count = rareAnimals->animalUnlockedBool[9] ? RoundToIntEven(rareAnimals->currentBenefit[9]) : 0;
    // Starting animals get their chances at once, so the new species breeds from its first tick.
    uiUpdates->i = n;
    // Neither update takes a species argument, so the index must be set before both calls.
    uiUpdates->BirthRateUpdateSingleAnimal();
    uiUpdates->DeathRateUpdateSingleAnimal();
}

void AnimalUnlock::FirstTimeRecord(int n) {
    if (stats->animalUnlockedOnce[n]) return;
    // Counter and flag are set before the event filter, so a species that sends no event still
    // counts once.
    AddSaturating(stats->animalsUnlockedOnce, 1);
    stats->animalUnlockedOnce[n] = true;
    if (!SendsUnlockEvent(n)) return;
    platform::Analytics::Dictionary values;
    values["Total Game Time"] = stats->currentZooAge;
    values["Total Game Hours"] = stats->currentZooAge.TotalHours();
    platform::Analytics::CustomEvent("Animal " + std::to_string(n) + " Unlocked", values);
}

void AnimalUnlock::SetEarlyGameBonus() {
    // The bonus follows the number of species ever unlocked, not the number owned in this zoo.
    SaveLoad::matingSpeedBonusAtGameStart = SaveLoad::MatingSpeedBonusFor(stats->animalsUnlockedOnce);
}

void AnimalUnlock::SettleNewSpecies(int n) {
    ItemManager& row = *animal[n];
    row.MatingSpeedCalc();
    // An unset factor of 0 becomes the neutral 1 before AnimalPriceUpdate runs at the end of this
    // method.
    if (row.improvementSellPriceBonus == 0.0f) row.improvementSellPriceBonus = 1.0f;
    achievements->SpeciesOwnedAchievementCheck();
    if (row.sacrificeEnabled) {
        stats->SacrificeToggleOnAnimalUnlock();
        if (stats->cthulhuActive) stats->SacrificeToggleOnLoad();
    }
    row.AnimalPriceUpdate();
}

void AnimalUnlock::UpgradePricesAndCapacity(int n) {
    upgradeManager2->i = n;
    upgradeManager2->CalculateAnimalUpgradePrices();
    uiUpdates->i = n;
    uiUpdates->EnclosureUpdateSingleAnimal();
}

void AnimalUnlock::animalUnlock() {
    // Kept in a local because speciesOwned grows partway through, while the later steps still need
    // the number of the species being opened.
    const int n = Stats::speciesOwned;
    if (n >= 40 || n >= static_cast<int>(animal.size())) return;
    i = n;
    if (n == 2) {
        popRequirement = 30;
        popRequirementBool = animal[1]->count >= 30;
    } else if (n == 3) {
        popRequirement = 40;
        popRequirementBool = animal[2]->count >= 40;
    } else if (n >= 4) {
        popRequirement = 50;
        popRequirementBool = animal[n - 1]->count >= 50;
    }
    ItemManager& row = *animal[n];
    // Cash equal to the price is enough. Nothing has been paid yet, so the herd tests below can
    // still return without a refund.
    if (row.unlockPrice > Money::cash) return;

    if (n == 1) {
        // Species 1 has its own threshold, 25 animals of species 0, and leaves popRequirement
        // untouched.
        if (animal[0]->count < 25) return;
        Money::cash -= row.unlockPrice;
        Show(animalPanelCover, 1, false);
        Show(animalPanel, 2, true);
        Stats::speciesOwned += 1;
        visitors->VisitorUIUpdate();
        StartingAnimals(n);
        FirstTimeRecord(n);
        SetEarlyGameBonus();
        SettleNewSpecies(n);
        if (Stats::zoosSold == 0) {
            help->HelpSpiderStart();
            help->TutorialEndStart();
            boosts->MatingSpeedCalc();
        }
        UpgradePricesAndCapacity(n);
    } else {
        if (!popRequirementBool) return;
        Money::cash -= row.unlockPrice;
        Show(animalPanelCover, n, false);
        // speciesOwned is raised only further down, so 39 here means the last species is being
        // opened and there is no panel n + 1 to show.
        if (Stats::speciesOwned >= 39) {
            Show(animalSummaryBlankAnimalPanel, true);
        } else {
            Show(animalPanel, n + 1, true);
        }
        Show(animalObject, n, true);
        row.StopMyMethod();
        row.StartMyMethod();
        StartingAnimals(n);
        FirstTimeRecord(n);
        UpgradePricesAndCapacity(n);
        if (n == 2 && Stats::zoosSold == 0) {
            help->HelpFrogStart();
            help->HelpCheck1Start();
            animal[0]->MatingSpeedCalc();
            animal[1]->MatingSpeedCalc();
        } else if (n == 3 && Stats::zoosSold == 0 && !help->notificationsBool) {
            help->NotificationMessageStart();
        } else if (n == 9 || n == 25) {
            help->RateUs1Start();
        } else if (n == 15) {
            help->HelpMonkeyStart();
        } else if (n == 36) {
            help->UnlockLionCommentStart();
        } else if (n == 39) {
            help->UnlockHumanCommentStart();
        }
        Stats::speciesOwned += 1;
        visitors->VisitorUIUpdate();
        SetEarlyGameBonus();
        if (SaveLoad::matingSpeedBonusAtGameStart == 0.0f) {
            animal[0]->MatingSpeedCalc();
            animal[1]->MatingSpeedCalc();
        }
        SettleNewSpecies(n);
    }

    uiUpdates->AnimalBGButtonsFunction();
    // The badge label turns a fraction into a percentage: a benefit of 0.15 reads "+15%".
    if (challenge->animalBadges[n] >= 1) {
        if (challenge->animalSummaryBadgeObject[n]) challenge->animalSummaryBadgeObject[n]->SetActive(true);
        if (challenge->animalSummaryBadgeText[n])
            challenge->animalSummaryBadgeText[n]->text =
                "+" + platform::NumberText::Format(challenge->animalBadgeBenefit[n] * 100.0f, "f0") + "%";
    }
}

void AnimalUnlock::AnimalPanelsSetup() {
    const int owned = Stats::speciesOwned;
    // One panel more than the owned species is shown, still under its cover. With 3 owned, panels
    // 0 to 3 appear and covers 0 to 2 go; the bound of 39 stops a fourth decade of species from
    // running past the list.
    for (int k = 0; k <= owned && k <= 39; ++k) Show(animalPanel, k, true);
    for (int k = 0; k < owned; ++k) Show(animalPanelCover, k, false);
}

void AnimalUnlock::HideBlankAnimalPanel() {
    if (animalSummaryBlankAnimalPanel) animalSummaryBlankAnimalPanel->SetActive(false);
}
