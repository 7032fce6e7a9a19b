/*
 * Recomputes the species rows' birth rates, death rates and enclosure sizes from population, boost
 * levels and the rare-animal benefits, and stores the results in the rows and their labels. The
 * plain updates walk the owned species, while the single-animal ones take the row from the member
 * i, which must be a valid index beforehand. A boosted species is set to 100 % after the normal
 * birth rates, since those would overwrite it. Besides this, the code passes the back key to
 * UIManager and keeps the summary's mating rate fresh in a timed loop.
 */
#include "simulation/UIUpdates.h"

#include <math.h>

#include <cstdint>

#include "interface/UIManager.h"
#include "platform/Input.h"
#include "platform/NumberText.h"
#include "progression/Boosts.h"
#include "progression/RareAnimals.h"
#include "simulation/Counters.h"
#include "simulation/ItemManager.h"
#include "simulation/Stats.h"

using platform::NumberText;

UIUpdates::UIUpdates() {
    RegisterRoutine("AnimalSummaryMatingRateUpdate", [this] { return AnimalSummaryMatingRateUpdate(); });
    RegisterRoutine("ZooBGMethod", [this] { return ZooBGMethod(); });
    RegisterRoutine("AnimalSummaryPanelLocationChecker", [this] { return AnimalSummaryPanelLocationChecker(); });
    RegisterRoutine("ZooBGMover", [this] { return ZooBGMover(); });
}

void UIUpdates::Start() {
    StartRoutine("AnimalSummaryMatingRateUpdate");
    StartRoutine("ZooBGMethod");
    ReplaceBGAnimatorsSpecies();
}

void UIUpdates::Update() {
    if (!platform::Input::backKeyDown) return;
    // Set before the call, so it is already in place while ClickOffFunction runs;
    // BackButtonFunction makes the same call without it.
    uiManager->backButtonBool = true;
    uiManager->ClickOffFunction();
}

void UIUpdates::BackButtonFunction() { uiManager->ClickOffFunction(); }

// Percentage points taken off the birth rate and added to the death rate. Species 4 gets 0,
// species 5 gets 0.625, species 39 gets 32.5.
float UIUpdates::DifficultyAdjuster(int k) {
    const float f = static_cast<float>(k);
    if (k < 5) return 0.0f;
    if (k < 10) return f * 0.125f;
    if (k < 15) return f / 6.0f;
    if (k < 20) return f / 5.0f;
    if (k < 25) return f / 3.3f;
    if (k < 30) return f / 2.5f;
    if (k < 35) return f / 2.1f;
    return f / 1.2f;
}

void UIUpdates::BirthRateOf(ItemManager& row) {
    // br is the population at which the population term reaches 50 %; each boost level cuts it by
    // a tenth, so the rate climbs sooner.
    row.br = row.baseBR * powf(0.9f, static_cast<float>(row.brBoostLevel));
    birthRateDifficultyAdjuster = DifficultyAdjuster(row.animalNumber);
    float b = 0.0f;
    if (row.count >= 2) {
        const float c = static_cast<float>(row.count);
        // With br 10, 10 animals, species 12 and no event or benefit: 10 / 20 x 100 = 50, less 12
        // / 6 = 2, gives 48 %. With fewer than two animals b stays 0.
        b = (row.birthRateEventBoost + c / (row.br + c) * 100.0f + rareAnimals->currentBenefit[1]) -
            birthRateDifficultyAdjuster;
    }
    std::string label;
    if (b <= 0.0f) {
        row.birthRate = 0.0f;
        label = "0 %";
    } else if (b <= 100.0f) {
        row.birthRate = b;
        label = NumberText::Format(b, "f2") + " %";
    } else {
        row.birthRate = 100.0f;
        label = "100 %";
    }
    if (row.birthRateDisplay) row.birthRateDisplay->text = label;
    row.WriteCountDisplay();
}

void UIUpdates::BoostOverride() {
    if (!Boosts::animalBoostActive) return;
    const int k = Boosts::animalBoostAnimal;
    if (k < 0 || k >= static_cast<int>(animal.size())) return;
    animal[k]->birthRate = 100.0f;
    if (animal[k]->birthRateDisplay) animal[k]->birthRateDisplay->text = "100 %";
}

void UIUpdates::DeathRateOf(ItemManager& row) {
    // Here a boost level enlarges dr by a tenth, which lowers the rate.
    row.dr = row.baseDR * powf(1.1f, static_cast<float>(row.drBoostLevel));
    const float c = static_cast<float>(row.count);
    // 2 x count is formed as a whole number first (64 bits: no wrap for any population).
    const float twice = static_cast<float>(static_cast<std::int64_t>(row.count) * 2);
    // The population term approaches 50 for large populations: dr 100 with 100 animals gives 100 /
    // 300, or 33.33 %. The other parts are added on top.
    const float d = row.deathRateEventBoost + c / (row.dr + twice) * 100.0f + rareAnimals->currentBenefit[2] +
                    DifficultyAdjuster(row.animalNumber);
    // An empty row shows 0 % even when the event or difficulty part is positive.
    if (d > 0.0f && row.count > 0) {
        row.deathRate = d;
        if (row.deathRateDisplay) row.deathRateDisplay->text = NumberText::Format(d, "f2") + " %";
    } else {
        row.deathRate = 0.0f;
        if (row.deathRateDisplay) row.deathRateDisplay->text = "0 %";
    }
    row.WriteCountDisplay();
}

namespace {

// L x (L + 1) / 2 x 100 + 100 in 64-bit whole numbers, saturated at the top of that range (from
// level 429,496,730 on it passes it; a loaded save can hold any level).
std::int64_t EnclosureBracket(std::int64_t level) {
    // Level 0 ends at a bracket of 100, level 3 at 6 x 100 + 100 = 700.
    const std::int64_t triangle = level * (level + 1) / 2;  // |level| <= 2^31, never negative
    std::int64_t bracket = 0;
    if (__builtin_mul_overflow(triangle, std::int64_t{100}, &bracket) ||
        __builtin_add_overflow(bracket, std::int64_t{100}, &bracket))
        return INT64_MAX;
    return bracket;
}

}  // namespace

void UIUpdates::EnclosureOf(ItemManager& row) {
    // The bracket in 64-bit whole numbers, the factor in single precision, saturated into 32 bits.
    const std::int64_t bracket = EnclosureBracket(row.encBoostLevel);
    const float capacity = rareAnimals->currentBenefit[10] * static_cast<float>(bracket);
    row.maxCount = RoundToIntEven(capacity);
    row.WriteCountDisplay();
}

void UIUpdates::BirthRateUpdate() {
    for (int k = 0; k < Stats::speciesOwned && k < static_cast<int>(animal.size()); ++k) BirthRateOf(*animal[k]);
    BoostOverride();
}

void UIUpdates::BirthRateUpdateSingleAnimal() {
    BirthRateOf(*animal[i]);
    BoostOverride();
}

void UIUpdates::DeathRateUpdate() {
    for (int k = 0; k < Stats::speciesOwned && k < static_cast<int>(animal.size()); ++k) DeathRateOf(*animal[k]);
}

void UIUpdates::DeathRateUpdateSingleAnimal() { DeathRateOf(*animal[i]); }

void UIUpdates::EnclosureUpdateAllAnimals() {
    for (int k = 0; k < Stats::speciesOwned && k < static_cast<int>(animal.size()); ++k) EnclosureOf(*animal[k]);
}

void UIUpdates::EnclosureUpdateSingleAnimal() { EnclosureOf(*animal[i]); }

void UIUpdates::AnimalPricesUpdate() {
    // In sacrifice mode the price labels show weights, which a price update would overwrite.
    if (Stats::sacrificeToggleOn) return;
    for (int k = 0; k < Stats::speciesOwned && k < static_cast<int>(animal.size()); ++k) animal[k]->AnimalPriceUpdate();
}

void UIUpdates::AnimalNameFill() {
    for (std::size_t k = 0; k < animal.size() && k < animalName.size(); ++k)
        if (animalName[k]) animalName[k]->text = animal[k]->animalName;
    for (std::size_t k = 0; k < animalUnlockName.size() && k < 39 && k < animal.size(); ++k)
        if (animalUnlockName[k]) animalUnlockName[k]->text = "Build " + animal[k]->animalName + " Enclosure";
}

platform::Routine UIUpdates::AnimalSummaryMatingRateUpdate() {
    for (;;) {
        const std::vector<float>& benefit = rareAnimals->currentBenefit;
        // The boosts multiply rather than add: benefit[11] of 2, matingBoost 0.5, benefit[0] of 1
        // and currentBenefitRareIAP1 of 0 give 2 x 1.5 x 2 x 1 = 6.00 per second.
        float rate = benefit[11] * (Boosts::matingBoost + 1.0f);
        rate = rate * (benefit[0] + 1.0f);
        rate = rate * (rareAnimals->currentBenefitRareIAP1 + 1.0f);
        if (animalSummaryMatingRateText) animalSummaryMatingRateText->text = NumberText::Format(rate, "f2") + " / sec";
        co_await timer0;
    }
}
