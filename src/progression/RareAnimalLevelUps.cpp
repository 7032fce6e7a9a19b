// The rare animals' level-ups for fossils, one handler per animal with the refresh its bonus
// needs, and the Werewolf's night bonus, which follows the local clock.
#include "achievements/Achievements.h"
#include "platform/DateTime.h"
#include "platform/NumberText.h"
#include "platform/SceneHelpers.h"
#include "progression/Boosts.h"
#include "progression/RareAnimals.h"
#include "progression/Trader.h"
#include "simulation/Build.h"
#include "simulation/Counters.h"
#include "simulation/Money.h"
#include "simulation/UIUpdates.h"
#include "simulation/UpgradeManager2.h"
#include "simulation/Visitors.h"

using platform::NumberText;
using platform::Show;
using platform::Write;

RareAnimals::RareAnimals() { RegisterRoutine("WerewolfRoutine", [this] { return WerewolfRoutine(); }); }

// ---------------------------------------------------------------------------------------------
// Level-ups

bool RareAnimals::LevelUpBegin(int k) {
    if (!InCatalogue(k)) return false;
    const std::size_t s = static_cast<std::size_t>(k);
    // What the row's button allows: owned, below the top level, the price at hand.
    if (!animalUnlockedBool[s] || level[s] >= maxLevel[s] || Money::prestigePoints < upgradeCost[s]) return false;
    Money::prestigePoints -= upgradeCost[s];
    money->PrestigePointUpdate();
    AddSaturating(totalFossilsSpent, upgradeCost[s]);
    level[s] += 1;
    OwnedBenefitCalc(k);
    currentBenefitString[s] = BenefitText(k, true);
    return true;
}

void RareAnimals::LevelUpPrice(int k) {
    i = k;
    RareAnimalUpgradeCostUpdate();
    SingleRareAnimalUIUpdate();
}

void RareAnimals::LevelUpCount() {
    AddSaturating(rareAnimalUpgradesPurchased, 1);
    achievements->FossilsSpentAchievementCheck();
}

void RareAnimals::LevelUpEnd(int k) {
    LevelUpPrice(k);
    LevelUpCount();
}

void RareAnimals::AnimalUpgrade0() {
    if (!LevelUpBegin(0)) return;
    boosts->MatingSpeedCalc();
    LevelUpEnd(0);
}

void RareAnimals::AnimalUpgrade1() {
    if (!LevelUpBegin(1)) return;
    uiUpdates->BirthRateUpdate();
    LevelUpEnd(1);
}

void RareAnimals::AnimalUpgrade2() {
    if (!LevelUpBegin(2)) return;
    uiUpdates->DeathRateUpdate();
    LevelUpEnd(2);
}

void RareAnimals::AnimalUpgrade3() {
    if (!LevelUpBegin(3)) return;
    uiUpdates->AnimalPricesUpdate();
    LevelUpEnd(3);
}

// The Dodo lowers the upgrade prices too, and an open upgrade panel shows and charges the new ones.
void RareAnimals::AnimalUpgrade4() {
    if (!LevelUpBegin(4)) return;
    uiUpdates->AnimalPricesUpdate();
    upgradeManager2->CalculateEveryAnimalUpgradePrices();
    LevelUpEnd(4);
}

void RareAnimals::AnimalUpgrade5() {
    if (!LevelUpBegin(5)) return;
    LevelUpEnd(5);
}

void RareAnimals::AnimalUpgrade6() {
    if (!LevelUpBegin(6)) return;
    trader->TradeRewardFromRareAnimalUpdate();
    LevelUpEnd(6);
}

void RareAnimals::AnimalUpgrade7() {
    if (!LevelUpBegin(7)) return;
    Build::maxIdleTime = RoundToIntEven(currentBenefit[7] + 7200.0f);
    LevelUpEnd(7);
}

void RareAnimals::AnimalUpgrade8() {
    if (!LevelUpBegin(8)) return;
    LevelUpEnd(8);
}

void RareAnimals::AnimalUpgrade9() {
    if (!LevelUpBegin(9)) return;
    LevelUpEnd(9);
}

void RareAnimals::AnimalUpgrade10() {
    if (!LevelUpBegin(10)) return;
    uiUpdates->EnclosureUpdateAllAnimals();
    LevelUpEnd(10);
}

// The level-up writes the night value; the restarted night bonus puts 1 back at once by day.
void RareAnimals::AnimalUpgrade11() {
    if (!LevelUpBegin(11)) return;
    StartWerewolfRoutine();
    boosts->MatingSpeedCalc();
    LevelUpEnd(11);
}

void RareAnimals::AnimalUpgrade12() {
    if (!LevelUpBegin(12)) return;
    visitors->VisitorUIUpdate();
    LevelUpEnd(12);
}

// Pigasus's breeding value applies once its price is renewed, its sell-price share last of all.
void RareAnimals::AnimalUpgrade18() {
    if (!LevelUpBegin(18)) return;
    LevelUpPrice(18);
    boosts->MatingSpeedCalc();
    LevelUpCount();
    uiUpdates->AnimalPricesUpdate();
}

void RareAnimals::AnimalUpgrade19() {
    if (!LevelUpBegin(19)) return;
    LevelUpEnd(19);
}

// ---------------------------------------------------------------------------------------------
// Night bonus

void RareAnimals::StartWerewolfRoutine() {
    StopRoutine("WerewolfRoutine");
    StartRoutine("WerewolfRoutine");
}

// Without the loop no bonus is in force, so its badge goes too.
void RareAnimals::StopWerewolfRoutine() {
    StopRoutine("WerewolfRoutine");
    Show(werewolfBonusObject, false);
}

platform::Routine RareAnimals::WerewolfRoutine() {
    const platform::Wait check{50.0f};
    for (;;) {
        NightBonusCheck();
        co_await check;
    }
}

void RareAnimals::NightBonusCheck() {
    const int hour = platform::DateTime::Now().Hour();
    if (hour >= 6 && hour <= 17) {
        currentBenefit[11] = 1.0f;
        Show(werewolfBonusObject, false);
        return;
    }
    currentBenefit[11] = baseBenefit[11] + static_cast<float>(level[11] - 1) * 0.2f;
    Show(werewolfBonusObject, true);
    Write(werewolfBonusText, "Mating x" + NumberText::Format(currentBenefit[11], "f1"));
}

void RareAnimals::WerewolfToolTipText() {
    Write(werewolfBonusToolTipText, "Werewolf active, mating rate x" + NumberText::Format(currentBenefit[11], "f1"));
}
