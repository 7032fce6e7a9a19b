#include "simulation/StatisticsSave.h"

#include <algorithm>

#include "achievements/Achievements.h"
#include "persistence/SaveLoad.h"
#include "simulation/Counters.h"
#include "simulation/Money.h"
#include "simulation/Stats.h"

using platform::DateTime;

namespace StatisticsSave {

// ---------------------------------------------------------------------------------------------
// New game

void NewGameZooStart(SaveLoad& s) { s.stats->zooStart = DateTime::Now(); }

void NewGame(SaveLoad& s, const DateTime& now) {
    Stats& stats = *s.stats;
    Stats::tradeCount = 0;
    Stats::tradeCash = 0.0f;
    Stats::tradeGems = 0;
    Stats::improvementMoneySpent = Stats::upgradeMoneySpent = Stats::visitorsTotalIncome = 0.0f;
    Stats::boostCount = Stats::upgradesPurchased = Stats::improvementsPurchased = 0;
    Stats::gemPurchaseCount1 = Stats::gemPurchaseCount2 = Stats::gemPurchaseCount3 = Stats::gemPurchaseCount4 = 0;
    stats.accumulatedAnimalsSold = stats.accumulatedAnimalsBought = 0;
    stats.accumulatedAnimalsBorn = stats.accumulatedAnimalsDead = 0;
    Stats::animalsBought = Stats::animalsSold = 0;
    std::fill(stats.pastZooValue.begin(), stats.pastZooValue.end(), 0.0f);
    Stats::zoosSold = Stats::gemsPurchased = Stats::adsCompleted = 0;
    Stats::currentZooStartDate = now;
}

void NewGameCheatFlags(SaveLoad& s) { std::fill(s.stats->cheatUsedBool.begin(), s.stats->cheatUsedBool.end(), false); }

// ---------------------------------------------------------------------------------------------
// New game and sale

void ZooValueIsCash() { Stats::totalZooValue = Money::cash; }

// ---------------------------------------------------------------------------------------------
// Zoo sale

void SaleHistory(SaveLoad& s) {
    if (Stats::zoosSold >= 0 && Stats::zoosSold <= 199) {
        s.stats->pastZooValue[static_cast<std::size_t>(Stats::zoosSold)] = Stats::totalZooValue;
        s.stats->pastZooSellDate[static_cast<std::size_t>(Stats::zoosSold)] = DateTime::Now();
    }
    AddSaturating(Stats::zoosSold, 1);
    Stats::currentZooStartDate = DateTime::Now();
    if (s.achievements) s.achievements->SellZooAchievementCheck();
}

void ZooStartsNow() { Stats::currentZooStartDate = DateTime::Now(); }

void SaleSpending() {
    Stats::improvementMoneySpent = 0.0f;
    Stats::upgradeMoneySpent = 0.0f;
    Stats::visitorsTotalIncome = 0.0f;
}

}  // namespace StatisticsSave
