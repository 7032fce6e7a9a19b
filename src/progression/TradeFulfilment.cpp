// The trading post's trades coming to an end: taking a trade's cash or gem reward, cancelling it,
// the 4-hour cooldown of its slot, the renewal at start-up, the trade-available icon and the
// Ogre's rises of the trades on offer.
#include "achievements/Achievements.h"
#include "interface/UIManager.h"
#include "platform/DateTime.h"
#include "platform/SceneHelpers.h"
#include "progression/RareAnimals.h"
#include "progression/Trader.h"
#include "simulation/AnimalUpgradeSelector.h"
#include "simulation/Counters.h"
#include "simulation/ItemManager.h"
#include "simulation/Money.h"
#include "simulation/Stats.h"
#include "simulation/UIUpdates.h"

using platform::DateTime;
using platform::Interactable;
using platform::Show;
using platform::Write;

namespace {
constexpr double kCooldownHours = 4.0;
constexpr int kOgre = 6;
}  // namespace

// ---- Fulfilling and cancelling ----------------------------------------------------------------

// A press counts only while the species still holds the asked count (deaths may have taken some
// since the buttons' last refresh), so a count never goes below zero.
void Trader::MoneyReward(int n) {
    Slot s = SlotAt(n);
    if (!CanFulfil(s)) return;
    Money::cash += s.cashReward;
    TakeAskedAnimals(s);
    EndTrade(s);
    AddSaturating(Stats::tradeCount, 1);
    Stats::tradeCash += s.cashReward;
    FinishTrade(s, true);
}

void Trader::ScienceReward(int n) {
    Slot s = SlotAt(n);
    if (!CanFulfil(s)) return;
    const int gems = RoundToIntEven(s.scienceReward);
    AddSaturating(Money::science, gems);
    money->GemUpdate();
    TakeAskedAnimals(s);
    EndTrade(s);
    AddSaturating(Stats::tradeCount, 1);
    AddSaturating(Stats::tradeGems, gems);
    FinishTrade(s, true);
}

// Only a trade on offer is cancelled: a slot that offers none has nothing to give up.
void Trader::TradeCancel() {
    const int selected = AnimalUpgradeSelector::tradeNumberStatic;
    const int n = selected == 1 ? 1 : selected == 2 ? 2 : 3;
    Slot s = SlotAt(n);
    if (!s.tradeActive) return;
    EndTrade(s);
    FinishTrade(s, false);
    cancelledTradeCount += 1;
}

void Trader::TakeAskedAnimals(const Slot& s) {
    AskedSpecies(s)->count -= s.tradeCount;
    uiUpdates->BirthRateUpdate();
    uiUpdates->DeathRateUpdate();
}

// The slot cools down from now on: its cover shows in place of its trade.
void Trader::EndTrade(Slot& s) {
    const DateTime now = DateTime::Now();
    s.tradeCompleteTime = now;
    s.tradeStartTime = now.AddHours(kCooldownHours);
    ShowCooling(s, true);
    s.tradeActive = false;
}

// The cooldown's timer, the trade achievements for a counted trade, the refresh; the slot's
// buttons can no longer pass the count test until a new trade is rolled.
void Trader::FinishTrade(Slot& s, bool counted) {
    StartCooldownTimer(s.n);
    if (counted) achievements->TradeCountAchievementCheck();
    TradeUIUpdatesOnce();
    s.tradeCount = kTradeDone;
}

// ---- Cooldowns --------------------------------------------------------------------------------

platform::Routine Trader::NewTradeTimer(int n) {
    Slot s = SlotAt(n);
    s.tradeTimerActive = true;
    for (;;) {
        const DateTime now = DateTime::Now();
        s.timeRemaining = s.tradeStartTime - now;
        // A cooldown never reaches a day: its span shows as a time of day.
        if (s.timeRemaining > platform::TimeSpan::Zero() && UIManager::traderOpen)
            Write(s.timeRemainingDisplay, s.timeRemaining.ToTimeOfDayString());
        if (now > s.tradeStartTime) {
            ShowCooling(s, false);
            s.tradeTimerActive = false;
            // A slot closed by a zoo sale simply becomes free.
            if (SlotOpen(n)) {
                NewTrade(n);
                const bool fulfillable = CanFulfil(s);
                Interactable(s.cashButton, fulfillable);
                Interactable(s.scienceButton, fulfillable);
            }
            co_return;
        }
        co_await (UIManager::traderOpen ? traderRefreshTimer1 : traderRefreshTimer5);
    }
}

// The cooldowns that ended while the game was closed; one still running is watched only while the
// post panel is open, else ended by the next start.
void Trader::TradeRenewChecker() {
    const DateTime now = DateTime::Now();
    for (int n = 1; n <= 3; ++n) {
        Slot s = SlotAt(n);
        if (now > s.tradeStartTime && s.tradeTimerActive && SlotOpen(n)) {
            s.tradeTimerActive = false;
            NewTrade(n);
        }
    }
}

// ---- The trade-available icon -----------------------------------------------------------------

void Trader::TradeAvailableCheckerStart() {
    StopRoutine("TradeAvailableChecker");
    StartRoutine("TradeAvailableChecker");
}

platform::Routine Trader::TradeAvailableChecker() {
    for (;;) {
        for (int n = 1; n <= 3; ++n)
            if (CanFulfil(SlotAt(n))) tradeAvailableBool = true;
        Show(tradeIconBlack, !tradeAvailableBool);
        Show(tradeIconOrange, tradeAvailableBool);
        tradeAvailableBool = false;
        co_await traderRefreshTimer5;
    }
}

// ---- The Ogre's rises -------------------------------------------------------------------------

// Trades rolled later carry the Ogre's lasting bonuses already; these raise the ones on offer to
// match them, so a trade kept open through many level-ups pays no more than a new one.
void Trader::OgreInitialUnlock() { RaiseTradesOnOffer(0.0f, 0.0f); }

// Called once the new level's bonuses are in force; the level before it had its own (below
// level 1 the Ogre gave none).
void Trader::TradeRewardFromRareAnimalUpdate() {
    const int before = rareAnimals->level[kOgre] - 1;
    const bool owned = before >= 1;
    RaiseTradesOnOffer(owned ? RareAnimals::OgreCashBonusAt(before) : 0.0f,
                       owned ? RareAnimals::OgreGemBonusAt(before) : 0.0f);
}

// The cash is multiplied before it is divided, so a raised reward that a float holds exactly
// comes out exactly as the new roll's.
void Trader::RaiseTradesOnOffer(float oldCashBonus, float oldGemBonus) {
    const float newShare = CashShare(rareAnimals->rareAnimalTradeCashBonus);
    const float oldShare = CashShare(oldCashBonus);
    const float gems = rareAnimals->rareAnimalTradeGemBonus - oldGemBonus;
    for (int n = 1; n <= 3; ++n) {
        Slot s = SlotAt(n);
        if (!s.tradeActive) continue;
        s.cashReward = s.cashReward * newShare / oldShare;
        s.scienceReward += gems;
        WriteRewards(s);
    }
}
