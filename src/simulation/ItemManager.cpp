/*
 * Runs the population and the prices of one animal species. A repeating routine draws a random
 * number each round, compares it with the birth and death chances, changes the count and the
 * lifetime tallies, then waits for the current breeding interval. That interval and its displayed
 * multiplier are worked out from boosts, badges, statues and other bonuses, and the routine picks
 * up the new wait in its next round. Buy and sell prices come from a separate calculation, whose
 * single-animal sell price also feeds the cash paid on a death.
 */
#include "simulation/ItemManager.h"

#include <math.h>

#include <cmath>
#include <limits>

#include "platform/Log.h"
#include "platform/NumberText.h"
#include "platform/Random.h"
#include "persistence/SaveLoad.h"
#include "progression/Boosts.h"
#include "progression/Challenge.h"
#include "progression/Events.h"
#include "progression/RareAnimals.h"
#include "progression/Species.h"
#include "simulation/BuyMultiplier.h"
#include "simulation/Counters.h"
#include "simulation/Money.h"
#include "simulation/NumberConverter.h"
#include "simulation/SpeedControl.h"
#include "simulation/Stats.h"
#include "simulation/TextColorChanger.h"
#include "simulation/UIUpdates.h"

using platform::NumberText;

ItemManager::ItemManager() {
    // The name must match the one used to start and stop the routine.
    RegisterRoutine("MyMethod", [this] { return MyMethod(); });
}

void ItemManager::Start() {
    // Set before the interval is calculated, because the interval is divided by it; the interval
    // in turn must exist before the routine waits on it.
    SpeedControl::gameSpeed = 1.0f;
    MatingSpeedCalc();
    StartMyMethod();  // the load may have started it already: then it keeps running, untouched
    uiUpdates->BirthRateUpdate();
    uiUpdates->DeathRateUpdate();
    WriteCountDisplay();
    AnimalPriceUpdate();
}

void ItemManager::WriteCountDisplay() {
    if (!countDisplay) return;
    countDisplay->text = NumberText::Format(count, "#,###0") + " / " + NumberText::Format(maxCount, "#,###0");
}

void ItemManager::StartMyMethod() { StartRoutineOnce("MyMethod"); }

void ItemManager::StopMyMethod() { StopRoutine("MyMethod"); }

// The first draw happens before any wait, and the loop ends only when it is stopped from outside.
platform::Routine ItemManager::MyMethod() {
    for (;;) {
        BirthDeath();
        co_await matingSpeedRefresh;  // the wait current now; a recomputed interval applies next time
    }
}

void ItemManager::BirthDeath() {
    const int draw = platform::Random::Range(0, 101);
    // One draw serves both chances. With birth 60 and death 20, a draw of 40 adds an animal, while
    // a draw of 10 lies under both and leaves the count alone.
    const float r = static_cast<float>(draw);

    // Population step.
    if (birthRate > r && deathRate < r && count < maxCount) {
        count += 1;
        // Selects this species for the two single-animal updates that follow, so it has to be set
        // first.
        uiUpdates->i = animalNumber;
        uiUpdates->BirthRateUpdateSingleAnimal();
        uiUpdates->DeathRateUpdateSingleAnimal();
        WriteCountDisplay();
        if (textColorChanger) StartRoutine(textColorChanger->textColorChangerBorn());
    } else if (deathRate > r && birthRate < r && count >= 1) {
        count -= 1;
        AddSaturating(animalsDead, 1);
        uiUpdates->i = animalNumber;
        uiUpdates->BirthRateUpdateSingleAnimal();
        uiUpdates->DeathRateUpdateSingleAnimal();
        WriteCountDisplay();
    }

    // Counting step: each chance is counted on its own, with the chances as they stand now, so a
    // tick where both exceed the draw counts a birth and a death (kept as the counters and the
    // balance rely on it).
    if (birthRate > r && count < maxCount) AddSaturating(animalsBorn, 1);
    if (deathRate > r && count >= 1) {
        AddSaturating(animalsDead, 1);
        if (textColorChanger) StartRoutine(textColorChanger->textColorChangerDead());
        if (rareAnimals && rareAnimals->animalUnlockedBool[8]) {
            // Uses the price of one animal, so the chosen buy multiplier does not scale the
            // payout: a price of 50 and a benefit of 0.1 pay 5.
            const float deathCash = sellPriceWithoutMult * rareAnimals->currentBenefit[8];
            Money::cash += deathCash;
            rareAnimals->cashEarnedFromShinigami[animalNumber] += deathCash;
        }
    }
}

void ItemManager::MatingSpeedCalc() {
    const int n = animalNumber;
    challenge->animalBadgeBenefit[n] = static_cast<float>(challenge->animalBadges[n]) * 0.2f;

    const int z = Stats::zoosSold;
    // A larger factor means a longer interval, so breeding slows as more zoos are sold, but only
    // once five species are owned.
    if (Stats::speciesOwned < 5 || z <= 1) {
        matingSpeedReduction = 1.2f;
    } else if (z == 2) {
        matingSpeedReduction = 1.25f;
    } else if (z == 3) {
        matingSpeedReduction = 1.3f;
    } else if (z == 4) {
        matingSpeedReduction = 1.4f;
    } else {
        matingSpeedReduction = 1.5f;
    }

    // This bonus is used as a whole factor, without adding 1, so the floor keeps it from
    // lengthening the interval or dividing by zero.
    if (species->speciesBonusTotal[n] < 1.0f) species->speciesBonusTotal[n] = 1.0f;

    const float badge = challenge->animalBadgeBenefit[n];
    const float statue = events->statueBenefit[biomeInt];
    const float skin = species->speciesBonusTotal[n];
    const std::vector<float>& benefit = rareAnimals->currentBenefit;

    // With a mating boost of 1, a reduction of 1.2 and everything else neutral, the interval is 1
    // / 2 * 1.2 = 0.6.
    float speed = (1.0f - SaveLoad::matingSpeedBonusAtGameStart);
    speed = speed / (Boosts::matingBoost + 1.0f);
    speed = speed / (benefit[0] + 1.0f);
    speed = speed / benefit[11];
    speed = speed / (rareAnimals->currentBenefitRareIAP1 + 1.0f);
    speed = speed / (badge + 1.0f);
    speed = speed / (statue + 1.0f);
    speed = speed / skin;
    speed = speed * matingSpeedReduction;
    speed = speed / SpeedControl::gameSpeed;
    // An interval that is not a positive finite number would stall the loop for ever (or spin it
    // without waiting): take the smallest positive interval instead and say so.
    if (!std::isfinite(speed) || speed <= 0.0f) {
        platform::Log::Warning("Breeding interval of " + animalName + " was " + NumberText::ToText(speed) +
                               "; using the smallest positive interval");
        speed = std::numeric_limits<float>::min();
    }
    matingSpeed = speed;

    // Multiplies the same bonuses the interval was divided by, but leaves out the game-start
    // bonus, the zoo-sale reduction and the game speed.
    float visible = (Boosts::matingBoost + 1.0f);
    visible = visible * (benefit[0] + 1.0f);
    visible = visible * benefit[11];
    visible = visible * (rareAnimals->currentBenefitRareIAP1 + 1.0f);
    visible = visible * (badge + 1.0f);
    visible = visible * (statue + 1.0f);
    visible = visible * skin;
    matingSpeedVisible = visible;

    matingSpeedRefresh = platform::Wait(matingSpeed);
}

void ItemManager::AnimalPriceUpdate() {
    const float share = 0.5f + rareAnimals->currentBenefit[3] + rareAnimals->currentBenefitRareIAP2;
    // Base cost 100, improvement factor 1 and level 2 give 121; a buy multiplier of 10 makes the
    // cost 1210, and a share of 0.5 the sell price 605.
    costWithoutMult = baseCost * improvementSellPriceBonus * powf(1.1f, static_cast<float>(spBoostLevel));
    cost = costWithoutMult * static_cast<float>(BuyMultiplier::buyMultiplier);
    sellPriceWithoutMult = costWithoutMult * share;
    sellPrice = cost * share;
    NumberConverter* nc = NumberConverter::instance;
    // While sacrificing is enabled and switched on, the sell label keeps its text, though the
    // price itself is still updated.
    if (!(sacrificeEnabled && Stats::sacrificeToggleOn) && sellPriceDisplay)
        sellPriceDisplay->text = "$ " + nc->GetNumberIntoString(sellPrice, false, false);
    if (costDisplay) costDisplay->text = "$ " + nc->GetNumberIntoString(cost, false, false);
}

void ItemManager::BirthDeathRateEventDisplay() {
    if (birthRateEventBoostDisplay)
        birthRateEventBoostDisplay->text = "+ " + NumberText::Format(birthRateEventBoost, "f0") + " %";
    if (deathRateEventBoostDisplay)
        deathRateEventBoostDisplay->text = "+ " + NumberText::Format(deathRateEventBoost, "f0") + " %";
}
