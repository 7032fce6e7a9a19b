/*
 * Moves the zoo statistics between the running game and the save record, and resets them for a new
 * game or after a sale. The macro lists pair a record member with its game value once; saving and
 * loading expand the same lists with the assignment turned round, so the two directions stay
 * matched. The history, dates and cheat flags are arrays or single values handled by hand. Where a
 * function takes a SaveLoad, its `stats` pointer is used unchecked and must be set.
 */
#include "simulation/StatisticsSave.h"

#include <algorithm>
#include <cstdint>

#include "achievements/Achievements.h"
#include "persistence/PlayerData.h"
#include "persistence/SaveLoad.h"
#include "persistence/SaveValues.h"
#include "simulation/Counters.h"
#include "simulation/Money.h"
#include "simulation/Stats.h"

using persistence::At;
using persistence::Checked;
using platform::DateTime;

// Record members copied as they stand both ways, as (record member, the game's value), in stored
// order: trades, spending and visitor income (256-261); boosts, upgrades and improvements bought
// (262-264); animals bought and sold, gems purchased, ads completed (266-269); the gem purchase
// counts (516-519); the lifetime animal counters (521-524, of the Stats named `stats`).
#define TRADES_AND_SPENDING(X)                             \
    X(tradeCountStat, Stats::tradeCount)                   \
    X(tradeCash, Stats::tradeCash)                         \
    X(tradeGems, Stats::tradeGems)                         \
    X(improvementMoneySpent, Stats::improvementMoneySpent) \
    X(upgradeMoneySpent, Stats::upgradeMoneySpent)         \
    X(visitorsTotalIncome, Stats::visitorsTotalIncome)
// Kept apart from the other lists because loading restores these three in a step of its own,
// LoadPurchaseCounts, while saving writes them together with the trades and spending.
#define PURCHASE_COUNTS(X)                            \
    X(boostCount, Stats::boostCount)                  \
    X(animalUpgradeCount, Stats::upgradesPurchased)   \
    X(improvementCount, Stats::improvementsPurchased)
#define ANIMAL_AND_GEM_COUNTS(X)           \
    X(animalsBought, Stats::animalsBought) \
    X(animalsSold, Stats::animalsSold)     \
    X(gemsPurchased, Stats::gemsPurchased) \
    X(adsCompleted, Stats::adsCompleted)
#define GEM_PURCHASE_COUNTS(X)                     \
    X(gemPurchaseCount1, Stats::gemPurchaseCount1) \
    X(gemPurchaseCount2, Stats::gemPurchaseCount2) \
    X(gemPurchaseCount3, Stats::gemPurchaseCount3) \
    X(gemPurchaseCount4, Stats::gemPurchaseCount4)
#define ACCUMULATED_ANIMALS(X)                                  \
    X(accumulatedAnimalsSold, stats.accumulatedAnimalsSold)     \
    X(accumulatedAnimalsBought, stats.accumulatedAnimalsBought) \
    X(accumulatedAnimalsBorn, stats.accumulatedAnimalsBorn)     \
    X(accumulatedAnimalsDead, stats.accumulatedAnimalsDead)

namespace StatisticsSave {

// ---------------------------------------------------------------------------------------------
// Save copy

void CopyZooStart(persistence::PlayerData& d, const SaveLoad& s) { d.zooStart = s.stats->zooStart; }

void CopyCounters(persistence::PlayerData& d) {
// Saving assigns from the game to the record. X is undefined again after use so that the load
// functions can define it the other way round.
#define X(member, value) d.member = value;
    TRADES_AND_SPENDING(X)
    PURCHASE_COUNTS(X)
#undef X
}

void CopyPurchases(persistence::PlayerData& d) {
#define X(member, value) d.member = value;
    ANIMAL_AND_GEM_COUNTS(X)
#undef X
}

void CopyHistory(persistence::PlayerData& d, const SaveLoad& s) {
    d.zoosSold = Stats::zoosSold;
    d.currentZooStartDate = Stats::currentZooStartDate;
    // The record's 200 places are all written, even when the game's lists are shorter: with 150
    // values, places 150 to 199 get 0 and a default date, so nothing from an earlier copy remains.
    for (std::size_t k = 0; k < 200; ++k) {
        (*d.pastZooValue)[k] = k < s.stats->pastZooValue.size() ? s.stats->pastZooValue[k] : 0.0f;
        (*d.pastZooSellDate)[k] = k < s.stats->pastZooSellDate.size() ? s.stats->pastZooSellDate[k] : DateTime();
    }
}

void CopyGemPurchases(persistence::PlayerData& d) {
#define X(member, value) d.member = value;
    GEM_PURCHASE_COUNTS(X)
#undef X
}

void CopyAccumulated(persistence::PlayerData& d, const SaveLoad& s) {
    // The list expanded below refers to this local by name, so the name has to stay `stats`.
    const Stats& stats = *s.stats;
#define X(member, value) d.member = value;
    ACCUMULATED_ANIMALS(X)
#undef X
}

void CopyCheatFlags(persistence::PlayerData& d, const SaveLoad& s) {
    // Copies a fixed 70 flags, so the game's list must hold at least that many.
    for (std::size_t k = 0; k < 70; ++k) (*d.cheatUsedBool)[k] = s.stats->cheatUsedBool[k];
}

// ---------------------------------------------------------------------------------------------
// Load

void LoadPurchaseCounts(const persistence::PlayerData& R) {
#define X(member, value) value = R.member;
    PURCHASE_COUNTS(X)
#undef X
}

// Restores what LoadPurchaseCounts and LoadCheatFlags don't cover. The number of zoos sold goes
// through Checked with a lower bound of 0, because SaleHistory later uses it as an index.
void Load(const persistence::PlayerData& R, SaveLoad& s) {
    Stats& stats = *s.stats;
    stats.zooStart = R.zooStart;
#define X(member, value) value = R.member;
    TRADES_AND_SPENDING(X)
    ANIMAL_AND_GEM_COUNTS(X)
    GEM_PURCHASE_COUNTS(X)
    ACCUMULATED_ANIMALS(X)
#undef X
    Stats::zoosSold = Checked("zoosSold", R.zoosSold, 0, INT32_MAX);
    // The loops run over the game's own lists, so their lengths stay as they are whatever the
    // record holds.
    for (std::size_t k = 0; k < stats.pastZooValue.size(); ++k) stats.pastZooValue[k] = At(R.pastZooValue, k);
    for (std::size_t k = 0; k < stats.pastZooSellDate.size(); ++k) stats.pastZooSellDate[k] = At(R.pastZooSellDate, k);
    Stats::currentZooStartDate = R.currentZooStartDate;
}

void LoadCheatFlags(const persistence::PlayerData& R, SaveLoad& s) {
    for (std::size_t k = 0; k < s.stats->cheatUsedBool.size(); ++k)
        s.stats->cheatUsedBool[k] = At(R.cheatUsedBool, k);
}

// ---------------------------------------------------------------------------------------------
// New game

void NewGameZooStart(SaveLoad& s) { s.stats->zooStart = DateTime::Now(); }

// Takes the time as a parameter, so a caller can give the same instant to other parts of a new
// game.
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
    // Filled with zeros instead of cleared, because SaleHistory writes by index and needs the list
    // to keep its length.
    std::fill(stats.pastZooValue.begin(), stats.pastZooValue.end(), 0.0f);
    Stats::zoosSold = Stats::gemsPurchased = Stats::adsCompleted = 0;
    Stats::currentZooStartDate = now;
}

void NewGameCheatFlags(SaveLoad& s) { std::fill(s.stats->cheatUsedBool.begin(), s.stats->cheatUsedBool.end(), false); }

// ---------------------------------------------------------------------------------------------
// Zoo sale

void SaleHistory(SaveLoad& s) {
    // The count before this sale is the slot: the first sale goes to slot 0, the 200th to slot
    // 199, and later ones are counted but not stored. The stored value is totalZooValue as it
    // stands, so this must run before the sale resets it.
    if (Stats::zoosSold >= 0 && Stats::zoosSold <= 199) {
        s.stats->pastZooValue[static_cast<std::size_t>(Stats::zoosSold)] = Stats::totalZooValue;
        s.stats->pastZooSellDate[static_cast<std::size_t>(Stats::zoosSold)] = DateTime::Now();
    }
    AddSaturating(Stats::zoosSold, 1);
    Stats::currentZooStartDate = DateTime::Now();
    // Comes after the count has gone up, so the check can take this sale into account.
    if (s.achievements) s.achievements->SellZooAchievementCheck();
}

void ZooStartsNow() { Stats::currentZooStartDate = DateTime::Now(); }

// Both spending figures are part of the total zoo value, so clear them after SaleHistory has
// recorded the sold zoo. Left in place, they would raise the value of the next one.
void SaleSpending() {
    Stats::improvementMoneySpent = 0.0f;
    Stats::upgradeMoneySpent = 0.0f;
    Stats::visitorsTotalIncome = 0.0f;
}

// ---------------------------------------------------------------------------------------------
// Shared by the orders

void ZooValueIsCash() { Stats::totalZooValue = Money::cash; }

}  // namespace StatisticsSave
