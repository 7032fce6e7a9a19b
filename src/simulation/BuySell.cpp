/*
 * Carries out one buy or sell click on a species row, moving as many animals as the shared
 * multiplier says. Price, count, rates and totals change together, and a batch that does not fit
 * is refused before anything changes. The row's cost and sellPrice are applied once per click, so
 * they stand for the whole batch.
 */
#include "simulation/BuySell.h"

#include <cstdint>

#include "simulation/BuyMultiplier.h"
#include "simulation/Counters.h"
#include "simulation/ItemManager.h"
#include "simulation/Money.h"
#include "simulation/Stats.h"
#include "simulation/UIUpdates.h"

void BuySell::Buy() {
    ItemManager& row = *itemManager;
    const int m = BuyMultiplier::buyMultiplier;
    // The price is tested against cash (equality suffices); the batch must fit whole.
    if (row.cost > Money::cash) return;
    // Added in 64 bits, so a count near the 32-bit limit cannot overflow before the comparison.
    if (static_cast<std::int64_t>(row.count) + m > row.maxCount) return;
    row.count += m;
    uiUpdates->i = row.animalNumber;
    uiUpdates->BirthRateUpdateSingleAnimal();
    uiUpdates->DeathRateUpdateSingleAnimal();
    Money::cash -= row.cost;
    AddSaturating(Stats::animalsBought, m);
    AddSaturating(row.animalsBought, m);
}

void BuySell::Sell() {
    ItemManager& row = *itemManager;
    const int m = BuyMultiplier::buyMultiplier;
    uiUpdates->i = row.animalNumber;
    if (static_cast<std::int64_t>(row.count) - m < 0) return;
    // While all three conditions hold, the animals yield weight for the sacrifice instead of cash.
    if (row.sacrificeEnabled && Stats::sacrificeToggleOn && stats->cthulhuActive) {
        Stats::weight += row.animalWeight * static_cast<float>(m);
        stats->WeightUpdateSummary();
    } else {
        Money::cash += row.sellPrice;
    }
    row.count -= m;
    uiUpdates->BirthRateUpdateSingleAnimal();
    uiUpdates->DeathRateUpdateSingleAnimal();
    AddSaturating(Stats::animalsSold, m);
    AddSaturating(row.animalsSold, m);
}

void BuySell::cheat() { Money::cash += 100000.0f; }
void BuySell::cheat4() { Money::cash += 1e8f; }
void BuySell::cheat5() { Money::cash += 1e11f; }
void BuySell::cheat7() { Money::cash += 1e17f; }
void BuySell::cheat6() { Money::cash += 1e20f; }
void BuySell::cheat8() { Money::cash += 1e23f; }
void BuySell::cheat9() { Money::cash += 1e26f; }
void BuySell::cheat10() { Money::cash += 1e29f; }

void BuySell::cheat2() {
    // Gems saturate at the 32-bit limit, and GemUpdate follows the change.
    AddSaturating(Money::science, 5);
    money->GemUpdate();
}

void BuySell::cheat3() {
    AddSaturating(Money::science, 100);
    money->GemUpdate();
}

void BuySell::cheat250Gems() {
    // The flag makes this grant work once; later presses return here.
    if (free250GemsUsed) return;
    AddSaturating(Money::science, 50);
    free250GemsUsed = true;
    money->GemUpdate();
}
