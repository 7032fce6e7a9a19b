/*
 * Decides which skins exist, sells them for gems, switches the look a species shows and turns
 * unlocked skins into a breeding bonus. SwitchSpecies and SpeciesUnlock take no arguments: both
 * read the shared selection of species and tier, so a locked tier picked in the first is the one
 * bought in the second. The bonuses and the total count are derived from speciesUnlocked, which
 * must be filled before Start runs. A switch, a purchase or the tutorial's gift ends in a panel
 * update, which redraws the skins and restarts the statistics routine.
 */
#include "progression/Species.h"

#include "interface/AudioUnit.h"
#include "interface/UIManager.h"
#include "progression/Boosts.h"
#include "simulation/AnimalUpgradeSelector.h"
#include "simulation/IntSelect.h"
#include "simulation/ItemManager.h"
#include "simulation/Money.h"
#include "simulation/SpeciesTable.h"
#include "simulation/Stats.h"
#include "simulation/UIUpdates.h"

namespace {

// The species that have each skin tier, by their index in the species table.
constexpr int kRare[] = {0, 2, 3, 5, 7, 8, 10, 12, 15, 20, 23, 25, 34, 36};
constexpr int kEpic[] = {0, 9, 13, 16, 19, 27, 31, 32};
constexpr int kLegendary[] = {6, 11, 18, 22, 24, 28, 37};

template <std::size_t N>
bool Contains(const int (&list)[N], int s) {
    for (int v : list)
        if (v == s) return true;
    return false;
}

constexpr platform::Color kTierTint[Species::kTiers] = {
    {1.0f, 1.0f, 1.0f, 1.0f}, {0.55f, 0.8f, 1.0f, 1.0f}, {0.8f, 0.55f, 1.0f, 1.0f}, {1.0f, 0.85f, 0.35f, 1.0f}};

bool InSpeciesRange(int s) { return s >= 0 && s < Species::kSpecies; }

}  // namespace

Species::Species() {
    // These names are the keys used to start, stop and query the routines elsewhere in the class,
    // so a rename has to reach those calls too.
    RegisterRoutine("UpdateFunction", [this] { return UpdateFunction(); });
    RegisterRoutine("TutorialFunction", [this] { return TutorialFunction(); });
}

void Species::Start() {
    SpeciesInitialization();
    CalculateAllSpeciesBonuses();
    CalculateTotalSpeciesUnlocked();
    InitializeAnimatorsAndSprites();
}

bool Species::TierExists(int s, int t) {
    if (!InSpeciesRange(s)) return false;
    switch (t) {
        case 0: return true;
        case 1: return Contains(kRare, s);
        case 2: return Contains(kEpic, s);
        case 3: return Contains(kLegendary, s);
        default: return false;
    }
}

int Species::UnlockPrice(int t) { return t == 2 ? 200 : t == 1 ? 100 : 400; }

Species::Look Species::TierLook(int s, int t) {
    // Clamping keeps the tint index inside the table: -1 gives 0 and 7 gives 3. Whether the
    // species has that tier is not checked here.
    const int tier = t < 0 ? 0 : t > 3 ? 3 : t;
    const char* picture = InSpeciesRange(s) ? kSpeciesTable[static_cast<std::size_t>(s)].picture : "";
    return {picture, kTierTint[tier]};
}

void Species::SpeciesInitialization() {
    for (int s = 0; s < kSpecies; ++s)
        for (int t = 0; t < kTiers; ++t) speciesAvailable[static_cast<std::size_t>(s)][static_cast<std::size_t>(t)] = TierExists(s, t);
}

// Adds 2.5, 5 and 10 for the unlocked tiers, with a floor of 1 so that a species without skins
// keeps a neutral factor. Rare and epic together give 7.5; rare alone gives 2.5, not 3.5.
void Species::CalculateBonus(int n) {
    const auto& unlocked = speciesUnlocked[static_cast<std::size_t>(n)];
    float bonus = 0.0f;
    if (unlocked[3]) bonus += 10.0f;
    if (unlocked[2]) bonus += 5.0f;
    if (unlocked[1]) bonus += 2.5f;
    speciesBonusTotal[static_cast<std::size_t>(n)] = bonus < 1.0f ? 1.0f : bonus;
}

void Species::CalculateAllSpeciesBonuses() {
    for (int n = 0; n < kSpecies; ++n) CalculateBonus(n);
    if (boosts) boosts->MatingSpeedCalc();
}

void Species::CalculateSingleSpeciesBonus() {
    const int s = AnimalUpgradeSelector::toolTipInt;
    if (InSpeciesRange(s)) CalculateBonus(s);
}

void Species::CalculateTotalSpeciesUnlocked() {
    // Counts from zero, so repeated calls agree; SpeciesUnlock and TutorialFunction add one
    // themselves instead of recounting.
    speciesUnlockedCountTotal = 0;
    for (const auto& row : speciesUnlocked)
        for (int t = 1; t < kTiers; ++t)
            if (row[static_cast<std::size_t>(t)]) ++speciesUnlockedCountTotal;
}

void Species::ShowTier(platform::Image* target, int s, int t) {
    if (!target) return;
    const Look look = TierLook(s, t);
    target->sprite = look.sprite;
    target->SetColor(look.tint);
}

void Species::InitializeAnimatorsAndSprites() {
    for (int i = 0; i < kSpecies; ++i)
        ShowTier(animalSummaryAnimator[static_cast<std::size_t>(i)], i, animalSpeciesInt[static_cast<std::size_t>(i)]);
}

void Species::SwitchSpecies() {
    if (audioUnit) audioUnit->playClip1();
    const int s = AnimalUpgradeSelector::toolTipInt, t = IntSelect::speciesInt;
    if (!InSpeciesRange(s) || t < 0 || t >= kTiers || !TierExists(s, t)) return;
    // A locked tier is offered for sale and the shown look stays as it was. Tier 0 skips the test
    // because the standard look is never recorded as unlocked.
    if (t > 0 && !speciesUnlocked[static_cast<std::size_t>(s)][static_cast<std::size_t>(t)]) {
        uiManager->SpeciesUnlockPanelOpen();
        uiUpdates->ReplaceBGAnimatorsSpecies();
        return;
    }
    animalSpeciesInt[static_cast<std::size_t>(s)] = t;
    StopRoutine("UpdateFunction");
    SpeciesPanelUpdate();
    ShowTier(animalSummaryAnimator[static_cast<std::size_t>(s)], s, t);
    // A successful switch ends the tutorial, even one to the standard look. The arrow is hidden
    // after SpeciesPanelUpdate because that call shows it again while the tutorial is active.
    if (skinsTutorialActiveBool) {
        if (tutorialArrow2) tutorialArrow2->SetActive(false);
        skinsTutorialCompleteBool = true;
        skinsTutorialActiveBool = false;
    }
    uiUpdates->ReplaceBGAnimatorsSpecies();
}

// Buys tier t of species s. Only a tier that exists and is still locked can be bought: the
// confirmation stays open over a tier the tutorial has just given, and its confirm must not
// charge for it again.
void Species::SpeciesUnlock() {
    const int s = AnimalUpgradeSelector::toolTipInt, t = IntSelect::speciesInt;
    // TierExists also rejects a species out of range, so it must stand before the table lookup.
    if (t < 1 || t >= kTiers || !TierExists(s, t) ||
        speciesUnlocked[static_cast<std::size_t>(s)][static_cast<std::size_t>(t)])
        return;
    speciesUnlockCost = UnlockPrice(t);
    // An exact balance is enough: 100 gems buy a rare skin and leave 0. A refusal comes before
    // gems or unlocks change.
    if (Money::science < speciesUnlockCost) {
        uiManager->NotEnoughGemsPanelOpen();
        return;
    }
    animalSpeciesInt[static_cast<std::size_t>(s)] = t;
    speciesUnlocked[static_cast<std::size_t>(s)][static_cast<std::size_t>(t)] = true;
    Money::science -= speciesUnlockCost;
    money->GemUpdate();
    if (t == 1) stats->RareSpeciesUnlockedAnalytic();
    else if (t == 2) stats->EpicSpeciesUnlockedAnalytic();
    else stats->LegendarySpeciesUnlockedAnalytic();
    // The bonus is summed from the unlock flag set above, and must be ready before the species'
    // breeding speed is recalculated.
    CalculateSingleSpeciesBonus();
    animal[static_cast<std::size_t>(s)]->MatingSpeedCalc();
    uiManager->SpeciesUnlockPanelClose();
    StopRoutine("UpdateFunction");
    SpeciesPanelUpdate();
    uiUpdates->ReplaceBGAnimatorsSpecies();
    ++speciesUnlockedCountTotal;
    gemsSpentOnSpecies += speciesUnlockCost;
    ShowTier(animalSummaryAnimator[static_cast<std::size_t>(s)], s, t);
}

void Species::SpeciesForwardButton() {
    int& s = AnimalUpgradeSelector::toolTipInt;
    // Wraps within the species owned: with 5 owned, 4 goes to 0. The reference writes straight to
    // the shared selection, which the panel update then reads.
    s = s + 1 == Stats::speciesOwned ? 0 : s + 1;
    SpeciesPanelUpdate();
}

void Species::SpeciesBackwardButton() {
    int& s = AnimalUpgradeSelector::toolTipInt;
    s = s == 0 ? Stats::speciesOwned - 1 : s - 1;
    SpeciesPanelUpdate();
}

// The tutorial's gift: the rare skin of species 0, a second after the detail panel first shows.
// The tier picked stays as it is, so an unlock panel open at that moment keeps its tier.
platform::Routine Species::TutorialFunction() {
    co_await platform::Wait(1.0f);
    // Once set, this flag also keeps SpeciesPanelUpdate from starting the gift again.
    speciesUnlocked[0][1] = true;
    ++speciesUnlockedCountTotal;
    // If the epic skin of species 0 is already unlocked, its bonus goes from 5 to 7.5 here.
    CalculateBonus(0);
    animal[0]->MatingSpeedCalc();
    StopRoutine("UpdateFunction");
    SpeciesPanelUpdate();
}
