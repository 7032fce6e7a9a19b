/*
 * Sells the per-species upgrades and keeps the panel's labels current. A purchase runs in a fixed
 * order: Pay takes the cash and raises the level, the upgrade's effect and the new prices are
 * worked out, then FinishPurchase writes the labels and books the purchase. Four Upgrade records
 * tell the shared steps which row fields and labels to use. The member i carries the species
 * between the steps: Selected sets it from AnimalUpgradeSelector::uP, and the price calculation
 * reads it. While the panel is open, a routine rewrites the same labels once a second.
 */
#include "simulation/UpgradeManager2.h"

#include <math.h>

#include <iterator>

#include "achievements/Achievements.h"
#include "interface/Help.h"
#include "platform/NumberText.h"
#include "platform/SceneHelpers.h"
#include "progression/RareAnimals.h"
#include "simulation/AnimalUpgradeSelector.h"
#include "simulation/Counters.h"
#include "simulation/ItemManager.h"
#include "simulation/Money.h"
#include "simulation/NumberConverter.h"
#include "simulation/Stats.h"
#include "simulation/UIUpdates.h"

using platform::NumberText;
using platform::Write;

namespace {

// The price growth factors by species index: up to `last`, rate upgrades grow by `rate` a level,
// the enclosure by `enclosure`.
struct Growth {
    int last;
    float rate;
    float enclosure;
};
// Bands must stay in ascending order of `last`, which is inclusive, because the first match wins:
// species 8 passes 3 and 7 and lands in the band ending at 10, with factors 1.55 and 1.65.
constexpr Growth kGrowth[] = {
    {3, 1.5f, 1.6f},    {7, 1.53f, 1.63f},  {10, 1.55f, 1.65f}, {14, 1.58f, 1.68f}, {18, 1.62f, 1.72f},
    {23, 1.65f, 1.75f}, {28, 1.68f, 1.78f}, {33, 1.71f, 1.81f}, {39, 1.75f, 1.85f},
};

const Growth& GrowthOf(int k) {
    for (const Growth& g : kGrowth)
        if (k <= g.last) return g;
    // An index above 39 gets the last band's factors.
    return kGrowth[std::size(kGrowth) - 1];
}

}  // namespace

UpgradeManager2::UpgradeManager2() {
    // The name must match the string given to StartRoutine and StopRoutine below.
    RegisterRoutine("UpdateUpgradePanelRefresh", [this] { return UpdateUpgradePanelRefresh(); });
}

float UpgradeManager2::RateGrowth(int k) { return GrowthOf(k).rate; }
float UpgradeManager2::EnclosureGrowth(int k) { return GrowthOf(k).enclosure; }

// Prices are worked out from baseCost and the level each time, not from the previous price, so
// repeated calls do not compound. For species 0 with baseCost 100, level 2 and a benefit of 0.1, a
// rate upgrade costs 100 * 1.5^2 * 0.9 = 202.5 and the enclosure 100 * 10 * 1.6^2 * 0.9 = 2304.
void UpgradeManager2::CalculateAnimalUpgradePrices() {
    if (i < 0 || i >= static_cast<int>(animal.size())) return;
    ItemManager& a = *animal[static_cast<std::size_t>(i)];
    const float b = RateGrowth(i);
    const float e = EnclosureGrowth(i);
    // The benefit is a fraction taken off the price: 0.1 leaves 0.9 of it.
    const float keep = 1.0f - rareAnimals->currentBenefit[4];
    a.brBoostCost = a.baseCost * powf(b, static_cast<float>(a.brBoostLevel)) * keep;
    a.drBoostCost = a.baseCost * powf(b, static_cast<float>(a.drBoostLevel)) * keep;
    a.spBoostCost = a.baseCost * powf(b, static_cast<float>(a.spBoostLevel)) * keep;
    a.encBoostCost = a.baseCost * 10.0f * powf(e, static_cast<float>(a.encBoostLevel)) * keep;
}

// Leaves i on the last species; Selected sets it again before the panel's next purchase or
// refresh.
void UpgradeManager2::CalculateEveryAnimalUpgradePrices() {
    for (int k = 0; k < static_cast<int>(animal.size()); ++k) {
        i = k;
        CalculateAnimalUpgradePrices();
    }
}

// The initialisers follow the member order of Upgrade. The three label pointers share one type, so
// swapping two of them would still compile and write to the wrong label.
const UpgradeManager2::Upgrade UpgradeManager2::kBirthRate{
    &ItemManager::brBoostCost,        &ItemManager::brBoostLevel,        &UpgradeManager2::brLevelDisplay,
    &UpgradeManager2::brBoostDisplay, &UpgradeManager2::brCostDisplay,   &UpgradeManager2::BirthEffect,
    true};
const UpgradeManager2::Upgrade UpgradeManager2::kDeathRate{
    &ItemManager::drBoostCost,        &ItemManager::drBoostLevel,        &UpgradeManager2::drLevelDisplay,
    &UpgradeManager2::drBoostDisplay, &UpgradeManager2::drCostDisplay,   &UpgradeManager2::DeathEffect,
    true};
const UpgradeManager2::Upgrade UpgradeManager2::kSellPrice{
    &ItemManager::spBoostCost,        &ItemManager::spBoostLevel,        &UpgradeManager2::spLevelDisplay,
    &UpgradeManager2::spBoostDisplay, &UpgradeManager2::spCostDisplay,   &UpgradeManager2::SellEffect,
    true};
// Not capped, so Pay sets no level limit and Refresh keeps showing a price instead of "Max".
const UpgradeManager2::Upgrade UpgradeManager2::kEnclosure{
    &ItemManager::encBoostCost,        &ItemManager::encBoostLevel,       &UpgradeManager2::encLevelDisplay,
    &UpgradeManager2::encBoostDisplay, &UpgradeManager2::encCostDisplay,  &UpgradeManager2::EnclosureEffect,
    false};

// Sets i even when uP is out of range; the price calculation checks the range again and returns.
ItemManager* UpgradeManager2::Selected() {
    const int k = AnimalUpgradeSelector::uP;
    i = k;
    if (k < 0 || k >= static_cast<int>(animal.size())) return nullptr;
    return animal[static_cast<std::size_t>(k)];
}

// Null means nothing was charged or changed, so callers stop there. Cash equal to the price is
// enough. On success the row still holds the price just paid until the prices are recalculated,
// and uiUpdates->i names the species for the single-species updates that follow.
ItemManager* UpgradeManager2::Pay(const Upgrade& u) {
    ItemManager* a = Selected();
    if (!a || a->*u.cost > Money::cash || (u.capped && a->*u.level >= kMaxLevel)) return nullptr;
    Money::cash -= a->*u.cost;
    AddSaturating(a->*u.level, 1);
    uiUpdates->i = i;
    return a;
}

// Runs last because it reads the row's effect, level and price as they stand after the purchase.
void UpgradeManager2::FinishPurchase(const Upgrade& u, const ItemManager& row) {
    Write(this->*u.effectDisplay, u.effect(row));
    Write(this->*u.costDisplay, Price(row.*u.cost));
    Write(this->*u.levelDisplay, Level(row.*u.level));
    Stats::upgradeMoneySpent += row.*u.cost;
    AddSaturating(Stats::upgradesPurchased, 1);
    achievements->UpgradeCountAchievementCheck();
}

void UpgradeManager2::BirthRateUpgrade() {
    ItemManager* a = Pay(kBirthRate);
    if (!a) return;
    // Has to come before FinishPurchase, which writes the row's birth chance to the effect label.
    uiUpdates->BirthRateUpdateSingleAnimal();
    CalculateAnimalUpgradePrices();
    FinishPurchase(kBirthRate, *a);
    uiUpdates->UpgradeButtonChangerSingleCheck();
    platform::Show(help->helpArrow3, false);
}

void UpgradeManager2::DeathRateUpgrade() {
    ItemManager* a = Pay(kDeathRate);
    if (!a) return;
    uiUpdates->DeathRateUpdateSingleAnimal();
    CalculateAnimalUpgradePrices();
    FinishPurchase(kDeathRate, *a);
    uiUpdates->UpgradeButtonChangerSingleCheck();
}

void UpgradeManager2::SellPriceUpgrade() {
    ItemManager* a = Pay(kSellPrice);
    if (!a) return;
    CalculateAnimalUpgradePrices();
    // Comes before FinishPurchase, whose effect label reads the sell price from the row.
    a->AnimalPriceUpdate();
    FinishPurchase(kSellPrice, *a);
    uiUpdates->UpgradeButtonChangerSingleCheck();
}

void UpgradeManager2::EnclosureUpgrade() {
    ItemManager* a = Pay(kEnclosure);
    if (!a) return;
    // The capacity and the population label; the upgrade prices do not enter either.
    uiUpdates->EnclosureUpdateSingleAnimal();
    CalculateAnimalUpgradePrices();
    // No button picture check follows, since the enclosure level plays no part in the green
    // picture.
    FinishPurchase(kEnclosure, *a);
}

void UpgradeManager2::UpdateUpgradePanelStart() {
    // Stopping first keeps a second copy of the routine from running when the panel is opened
    // again.
    StopRoutine("UpdateUpgradePanelRefresh");
    StartRoutine("UpdateUpgradePanelRefresh");
}

void UpgradeManager2::UpdateUpgradePanelStop() { StopRoutine("UpdateUpgradePanelRefresh"); }

void UpgradeManager2::Refresh(const Upgrade& u, const ItemManager& row) {
    Write(this->*u.levelDisplay, Level(row.*u.level));
    const bool top = u.capped && row.*u.level >= kMaxLevel;
    Write(this->*u.costDisplay, top ? std::string("Max") : Price(row.*u.cost));
    Write(this->*u.effectDisplay, u.effect(row));
}

platform::Routine UpgradeManager2::UpdateUpgradePanelRefresh() {
    // Prices are recalculated once at the start; the loop then shows the prices stored on the row.
    if (Selected()) CalculateAnimalUpgradePrices();
    for (;;) {
        // Selecting again on each pass lets the panel follow a change of species within a second.
        // With no valid species the labels keep their text and the loop goes on waiting.
        if (const ItemManager* a = Selected()) {
            Write(animalNameDisplay, a->animalName + " Upgrades");
            for (const Upgrade* u : {&kBirthRate, &kDeathRate, &kSellPrice, &kEnclosure}) Refresh(*u, *a);
        }
        co_await platform::Wait{1.0f};
    }
}

// The panel writes the stored chance as it stands, so a chance of 0 reads "0.00 %" here (the
// species row writes "0 %").
std::string UpgradeManager2::BirthEffect(const ItemManager& row) {
    // Only the text is limited; the stored chance keeps its value. Exactly 100 is not above the
    // limit and takes the two-decimal form.
    if (row.birthRate > 100.0f) return "100 %";
    return NumberText::Format(row.birthRate, "f2") + " %";
}

std::string UpgradeManager2::DeathEffect(const ItemManager& row) {
    // A negative chance reads "0 %", while exactly 0 falls through to the two-decimal form.
    if (row.deathRate < 0.0f) return "0 %";
    return NumberText::Format(row.deathRate, "f2") + " %";
}

std::string UpgradeManager2::SellEffect(const ItemManager& row) { return Price(row.sellPriceWithoutMult); }

std::string UpgradeManager2::EnclosureEffect(const ItemManager& row) {
    return NumberText::Format(row.maxCount, "#,###0");
}

std::string UpgradeManager2::Price(float price) {
    return "$ " + NumberConverter::instance->GetNumberIntoString(price, false, false);
}

std::string UpgradeManager2::Level(int level) { return NumberText::Format(level, "f0"); }
