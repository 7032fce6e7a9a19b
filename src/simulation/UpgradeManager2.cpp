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
constexpr Growth kGrowth[] = {
    {3, 1.5f, 1.6f},    {7, 1.53f, 1.63f},  {10, 1.55f, 1.65f}, {14, 1.58f, 1.68f}, {18, 1.62f, 1.72f},
    {23, 1.65f, 1.75f}, {28, 1.68f, 1.78f}, {33, 1.71f, 1.81f}, {39, 1.75f, 1.85f},
};

const Growth& GrowthOf(int k) {
    for (const Growth& g : kGrowth)
        if (k <= g.last) return g;
    return kGrowth[std::size(kGrowth) - 1];
}

}  // namespace

UpgradeManager2::UpgradeManager2() {
    RegisterRoutine("UpdateUpgradePanelRefresh", [this] { return UpdateUpgradePanelRefresh(); });
}

float UpgradeManager2::RateGrowth(int k) { return GrowthOf(k).rate; }
float UpgradeManager2::EnclosureGrowth(int k) { return GrowthOf(k).enclosure; }

void UpgradeManager2::CalculateAnimalUpgradePrices() {
    if (i < 0 || i >= static_cast<int>(animal.size())) return;
    ItemManager& a = *animal[static_cast<std::size_t>(i)];
    const float b = RateGrowth(i);
    const float e = EnclosureGrowth(i);
    const float keep = 1.0f - rareAnimals->currentBenefit[4];
    a.brBoostCost = a.baseCost * powf(b, static_cast<float>(a.brBoostLevel)) * keep;
    a.drBoostCost = a.baseCost * powf(b, static_cast<float>(a.drBoostLevel)) * keep;
    a.spBoostCost = a.baseCost * powf(b, static_cast<float>(a.spBoostLevel)) * keep;
    a.encBoostCost = a.baseCost * 10.0f * powf(e, static_cast<float>(a.encBoostLevel)) * keep;
}

ItemManager* UpgradeManager2::Selected() {
    const int k = AnimalUpgradeSelector::uP;
    i = k;
    if (k < 0 || k >= static_cast<int>(animal.size())) return nullptr;
    return animal[static_cast<std::size_t>(k)];
}

void UpgradeManager2::CountPurchase(float nextPrice) {
    Stats::upgradeMoneySpent += nextPrice;
    AddSaturating(Stats::upgradesPurchased, 1);
    achievements->UpgradeCountAchievementCheck();
}

void UpgradeManager2::BirthRateUpgrade() {
    ItemManager* a = Selected();
    if (!a || a->brBoostCost > Money::cash || a->brBoostLevel >= kMaxLevel) return;
    Money::cash -= a->brBoostCost;
    a->brBoostLevel += 1;
    uiUpdates->i = i;
    uiUpdates->BirthRateUpdateSingleAnimal();
    CalculateAnimalUpgradePrices();
    Write(brBoostDisplay, BirthEffect(*a));
    Write(brCostDisplay, Price(a->brBoostCost));
    Write(brLevelDisplay, Level(a->brBoostLevel));
    CountPurchase(a->brBoostCost);
    uiUpdates->UpgradeButtonChangerSingleCheck();
    platform::Show(help->helpArrow3, false);
}

void UpgradeManager2::DeathRateUpgrade() {
    ItemManager* a = Selected();
    if (!a || a->drBoostCost > Money::cash || a->drBoostLevel >= kMaxLevel) return;
    Money::cash -= a->drBoostCost;
    a->drBoostLevel += 1;
    uiUpdates->i = i;
    uiUpdates->DeathRateUpdateSingleAnimal();
    CalculateAnimalUpgradePrices();
    Write(drBoostDisplay, DeathEffect(*a));
    Write(drCostDisplay, Price(a->drBoostCost));
    Write(drLevelDisplay, Level(a->drBoostLevel));
    CountPurchase(a->drBoostCost);
    uiUpdates->UpgradeButtonChangerSingleCheck();
}

void UpgradeManager2::SellPriceUpgrade() {
    ItemManager* a = Selected();
    if (!a || a->spBoostCost > Money::cash || a->spBoostLevel >= kMaxLevel) return;
    Money::cash -= a->spBoostCost;
    a->spBoostLevel += 1;
    uiUpdates->i = i;
    CalculateAnimalUpgradePrices();
    a->AnimalPriceUpdate();
    Write(spBoostDisplay, SellEffect(*a));
    Write(spCostDisplay, Price(a->spBoostCost));
    Write(spLevelDisplay, Level(a->spBoostLevel));
    CountPurchase(a->spBoostCost);
    uiUpdates->UpgradeButtonChangerSingleCheck();
}

void UpgradeManager2::EnclosureUpgrade() {
    ItemManager* a = Selected();
    if (!a || a->encBoostCost > Money::cash) return;
    Money::cash -= a->encBoostCost;
    AddSaturating(a->encBoostLevel, 1);
    uiUpdates->i = i;
    // The capacity and the population label; the upgrade prices do not enter either.
    uiUpdates->EnclosureUpdateSingleAnimal();
    CalculateAnimalUpgradePrices();
    Write(encBoostDisplay, EnclosureEffect(*a));
    Write(encCostDisplay, Price(a->encBoostCost));
    Write(encLevelDisplay, Level(a->encBoostLevel));
    CountPurchase(a->encBoostCost);
}

void UpgradeManager2::UpdateUpgradePanelStart() {
    StopRoutine("UpdateUpgradePanelRefresh");
    StartRoutine("UpdateUpgradePanelRefresh");
}

void UpgradeManager2::UpdateUpgradePanelStop() { StopRoutine("UpdateUpgradePanelRefresh"); }

platform::Routine UpgradeManager2::UpdateUpgradePanelRefresh() {
    if (Selected()) CalculateAnimalUpgradePrices();
    for (;;) {
        if (ItemManager* a = Selected()) {
            Write(animalNameDisplay, a->animalName + " Upgrades");
            Write(brLevelDisplay, Level(a->brBoostLevel));
            Write(drLevelDisplay, Level(a->drBoostLevel));
            Write(spLevelDisplay, Level(a->spBoostLevel));
            Write(encLevelDisplay, Level(a->encBoostLevel));
            Write(brCostDisplay, CappedPrice(a->brBoostCost, a->brBoostLevel));
            Write(drCostDisplay, CappedPrice(a->drBoostCost, a->drBoostLevel));
            Write(spCostDisplay, CappedPrice(a->spBoostCost, a->spBoostLevel));
            Write(encCostDisplay, Price(a->encBoostCost));
            Write(brBoostDisplay, BirthEffect(*a));
            Write(drBoostDisplay, DeathEffect(*a));
            Write(spBoostDisplay, SellEffect(*a));
            Write(encBoostDisplay, EnclosureEffect(*a));
        }
        co_await platform::Wait{1.0f};
    }
}

// The panel writes the stored chance as it stands, so a chance of 0 reads "0.00 %" here (the
// species row writes "0 %").
std::string UpgradeManager2::BirthEffect(const ItemManager& row) {
    if (row.birthRate > 100.0f) return "100 %";
    return NumberText::Format(row.birthRate, "f2") + " %";
}

std::string UpgradeManager2::DeathEffect(const ItemManager& row) {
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

std::string UpgradeManager2::CappedPrice(float price, int level) {
    return level < kMaxLevel ? Price(price) : std::string("Max");
}

std::string UpgradeManager2::Level(int level) { return NumberText::Format(level, "f0"); }
