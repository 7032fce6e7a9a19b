/*
 * Works out what the zoo is worth, fills the statistics panel and leads the player through selling
 * the zoo for fossils. While the StatCheck routine runs, it rebuilds the totals from the species
 * rows at intervals and writes them as text. For a sale, SellZooCalc values the zoo, sets the
 * price and enables the buttons; the confirmation methods then quote that stored price and pass
 * the sale to SaveLoad. SellZooCalc therefore has to run before them. The per-species arrays are
 * shared by the panel and the sale, and the totals are sums over those arrays.
 */
#include "simulation/Stats.h"

#include <algorithm>
#include <cstdint>

#include "platform/Analytics.h"
#include "platform/NumberText.h"
#include "platform/SceneHelpers.h"
#include "interface/UIManager.h"
#include "persistence/SaveLoad.h"
#include "progression/Boosts.h"
#include "progression/Challenge.h"
#include "progression/Events.h"
#include "progression/RareAnimals.h"
#include "progression/Species.h"
#include "progression/Trader.h"
#include "simulation/Build.h"
#include "simulation/BuyMultiplier.h"
#include "simulation/Counters.h"
#include "simulation/ItemManager.h"
#include "simulation/Money.h"
#include "simulation/NumberConverter.h"
#include "simulation/Visitors.h"

using platform::DateTime;
using platform::NumberText;
using platform::Show;
using platform::TimeSpan;
using platform::Write;

// The routines are registered under text names, and StartStatCheck and StopStatCheck find theirs
// by the same text, so a name must change in all these places together.
Stats::Stats() {
    RegisterRoutine("StatCheck", [this] { return StatCheck(); });
    RegisterRoutine("CthulhuGemUpdate", [this] { return CthulhuGemUpdate(); });
}

void Stats::Start() { cthulhuUpdateSpeed = 5; }

namespace {

// Needs NumberConverter::instance to be set before the first panel text is written.
std::string Short(float v) { return NumberConverter::instance->GetNumberIntoString(v, false, false); }

// Values up to 999,999 are shown in full with digit grouping; from 1,000,000 on the short form is
// used.
std::string CounterText(int v) {
    if (v < 1000000) return NumberText::Format(v, "#,###0");
    return Short(static_cast<float>(v));
}

// "HH:mm:ss" of the time left until target, or the fixed text once it is reached.
std::string Countdown(const DateTime& target, const DateTime& now, TimeSpan& left, const std::string& prefix,
                      const std::string& reached) {
    // The remaining time is also handed back through `left`, which can be negative once the target
    // has passed. Exactly zero already counts as reached.
    left = target - now;
    if (left.Ticks() <= 0) return prefix + reached;
    return prefix + left.ToTimeOfDayString();
}

}  // namespace

// Refreshes the entries of the owned species and then sums the whole arrays. Entries beyond
// speciesOwned keep their old contents and still count, which is why TotalAnimalValueReset has to
// clear them when a zoo ends.
void Stats::TotalZooValueCalc() {
    const float multiplier = static_cast<float>(BuyMultiplier::buyMultiplier);
    for (int k = 0; k < speciesOwned && k < static_cast<int>(animal.size()); ++k) {
        animalCounts[k] = animal[k]->count;
        // The row's sell price covers a whole batch of buyMultiplier animals, so it is divided
        // back to the price of one. A sell price of 500 at multiplier 10 with 3 animals gives 50 *
        // 3 = 150. The multiplier must not be 0.
        animalValue[k] = animal[k]->sellPrice / multiplier * static_cast<float>(animal[k]->count);
    }
    // Summed in 64 bits because the counts together can exceed an int: two species with 1.5
    // billion animals each make 3 billion. The result is narrowed once, at the end.
    std::int64_t total = 0;
    for (int c : animalCounts) total += c;
    totalAnimals = SaturateToInt(total);
    float value = 0.0f;
    for (float v : animalValue) value += v;
    totalAnimalValue = value;
    // Money spent on improvements and upgrades still counts as worth: animals 150, cash 1000,
    // improvements 200 and upgrades 50 give 1400.
    totalZooValue = totalAnimalValue + Money::cash + improvementMoneySpent + upgradeMoneySpent;
}

// Clears as many entries as speciesOwned says, so call it while that still counts the old zoo's
// species. Lowering it first would leave the later entries in the sums.
void Stats::TotalAnimalValueReset() {
    for (int k = 0; k < speciesOwned && k < 40; ++k) {
        animalCounts[k] = 0;
        animalValue[k] = 0.0f;
        popPerSecStat[k] = 0.0f;
        incomePerSecAnimal[k] = 0.0f;
    }
    totalAnimals = 0;
    totalAnimalValue = 0.0f;
    incomePerSecAnimalTotal = 0.0f;
}

// Rebuilds this zoo's four counters from its rows and adds them to the lifetime counters. Each
// call adds the full row counts again, so it belongs once in a sale, before the rows are reset.
void Stats::AnimalsSoldSellZooCalc() {
    animalsSold = 0;
    animalsBought = 0;
    animalsBorn = 0;
    animalsDead = 0;
    for (int k = 0; k < speciesOwned && k < static_cast<int>(animal.size()); ++k) {
        AddSaturating(animalsSold, animal[k]->animalsSold);
        AddSaturating(animalsBought, animal[k]->animalsBought);
        AddSaturating(animalsBorn, animal[k]->animalsBorn);
        AddSaturating(animalsDead, animal[k]->animalsDead);
    }
    AddSaturating(accumulatedAnimalsSold, animalsSold);
    AddSaturating(accumulatedAnimalsBought, animalsBought);
    AddSaturating(accumulatedAnimalsBorn, animalsBorn);
    AddSaturating(accumulatedAnimalsDead, animalsDead);
}

// Adds the current zoo to the recorded sales. The count is held between 0 and 200 because the
// history has 200 places: after 250 sales, the first 200 values are summed. The sum is a double so
// that small zoos aren't lost beside very large ones as quickly as in a float.
void Stats::CalculateCombinedZoosValues() {
    double sum = 0.0;
    const int n = std::min(std::max(zoosSold, 0), 200);
    for (int k = 0; k < n; ++k) sum += static_cast<double>(pastZooValue[k]);
    combinedZoosValue = sum + static_cast<double>(totalZooValue);
}

void Stats::StartStatCheck() { StartRoutineOnce("StatCheck"); }

void Stats::StopStatCheck() { StopRoutine("StatCheck"); }

// Updates the panel at once and then every two seconds. The loop has no end of its own, so the
// routine runs until StopStatCheck ends it.
platform::Routine Stats::StatCheck() {
    const platform::Wait every{2.0f};
    for (;;) {
        StatPanelUpdate();
        co_await every;
    }
}

// Uses the parts of the span, not its totals: 26 hours and 5 minutes become "1 Days, 2 Hrs, 5
// Min". From one day on the seconds are dropped; below one hour only minutes and seconds remain.
std::string Stats::AgeText(const std::string& prefix, TimeSpan t) {
    const std::string days = NumberText::Format(t.Days(), "#,###0");
    const std::string hours = std::to_string(t.Hours());
    const std::string minutes = std::to_string(t.Minutes());
    const std::string seconds = std::to_string(t.Seconds());
    if (t.Days() >= 1) return prefix + days + " Days, " + hours + " Hrs, " + minutes + " Min";
    if (t.Hours() >= 1) return prefix + hours + " Hrs, " + minutes + " Min, " + seconds + " Sec";
    return prefix + minutes + " Min, " + seconds + " Sec";
}

// Refreshes the figures first and writes the texts from them afterwards. The counters start at 0
// on each call because the loop adds the rows' running counts, which would otherwise pile up from
// one refresh to the next. The value formulas are the same as in TotalZooValueCalc, so a change to
// one belongs in both.
void Stats::StatPanelUpdate() {
    // Counters and per-species figures.
    animalsBorn = 0;
    animalsDead = 0;
    animalsBought = 0;
    animalsSold = 0;
    incomePerSecAnimalTotal = 0.0f;
    const float multiplier = static_cast<float>(BuyMultiplier::buyMultiplier);
    for (int k = 0; k < speciesOwned && k < static_cast<int>(animal.size()); ++k) {
        const ItemManager& row = *animal[k];
        // The rates are in hundredths of an animal per second: a birth rate of 250 and a death
        // rate of 100 give 2.5 - 1.0 = 1.5. The result is negative when deaths outrun births, and
        // the income below then becomes negative too.
        popPerSecStat[k] = row.birthRate / 100.0f - row.deathRate / 100.0f;
        // Growth valued at the price of one animal: 1.5 per second at a batch price of 500 and
        // multiplier 10 is 75 dollars per second. It is a theoretical figure, since no animal is
        // sold here.
        incomePerSecAnimal[k] = popPerSecStat[k] * (row.sellPrice / multiplier);
        incomePerSecAnimalTotal += incomePerSecAnimal[k];
        animalCounts[k] = row.count;
        animalValue[k] = row.sellPrice / multiplier * static_cast<float>(row.count);
        AddSaturating(animalsBorn, row.animalsBorn);
        AddSaturating(animalsDead, row.animalsDead);
        AddSaturating(animalsBought, row.animalsBought);
        AddSaturating(animalsSold, row.animalsSold);
    }
    std::int64_t total = 0;
    for (int c : animalCounts) total += c;
    totalAnimals = SaturateToInt(total);
    float value = 0.0f;
    for (float v : animalValue) value += v;
    totalAnimalValue = value;
    Write(animalsBornDisplay, "Animals Born: " + CounterText(animalsBorn));
    Write(animalsDeadDisplay, "Animals Dead: " + CounterText(animalsDead));
    Write(animalsBoughtDisplay, "Animals Bought: " + CounterText(animalsBought));
    Write(animalsSoldDisplay, "Animals Sold: " + CounterText(animalsSold));

    // Must follow the new animal value and come before CalculateCombinedZoosValues further down,
    // which adds this total to the past zoos.
    totalZooValue = totalAnimalValue + Money::cash + improvementMoneySpent + upgradeMoneySpent;

    // The first row stands for the whole zoo here. With no rows the text stays as it was.
    if (!animal.empty()) {
        if (animal[0]->matingSpeed == 1.0f)
            Write(matingRateDisplay, "Mating Rate: Once Per Second");
        else
            Write(matingRateDisplay, "Mating Rate: " + NumberText::Format(animal[0]->matingSpeedVisible, "f2") + " / sec");
    }
    Write(totalZooValueDisplay, "Total Zoo Value: $ " + Short(totalZooValue));
    Write(SpeciesOwnedDisplay, "Species Owned: " + std::to_string(speciesOwned));
    Write(incomePerSecAnimalTotalDisplay, "Theo Animal Income: $ " + Short(incomePerSecAnimalTotal) + " /sec");
    Write(totalAnimalsDisplay, "Total Animals: " + NumberText::Format(totalAnimals, "#,###0"));
    Write(totalAnimalValueDisplay, "Animals: $ " + Short(totalAnimalValue));
    Write(upgradeValueDisplay, "Upgrades: $" + Short(upgradeMoneySpent));
    Write(improvementValueDisplay, "Zoo Improvements: $" + Short(improvementMoneySpent));
    // Whole minutes from seconds; the division drops the rest, so 7259 seconds show as 120
    // minutes.
    idleTimeConverted = Build::maxIdleTime / 60;
    Write(maxIdleTimeDisplay, "Max Idle Time: " + std::to_string(idleTimeConverted) + " Minutes");
    Write(totalVisitorsDisplay, "Visitors: " + NumberText::Format(Visitors::visitors, "#,###0"));
    Write(visitorIncomeDisplay, "Visitor Income: $ " + Short(Visitors::incomePerSec) + " /sec");
    Write(incomePerVisitorDisplay, "Income Per Visitor: $" + Short(Visitors::visitorIncomeTotal));
    Write(visitorsTotalIncomeDisplay, "Total Income From Visitors: $" + Short(visitorsTotalIncome));
    Write(tradeCountDisplay, "Trades Completed: " + NumberText::Format(tradeCount, "#,###0"));
    Write(tradeGemsDisplay, "Gems Earned from Trades: " + NumberText::Format(tradeGems, "#,###0"));
    Write(tradeCashDisplay, "Cash Earned from Trades: $ " + Short(tradeCash));

    // Read once, so that the ages and countdowns of one refresh refer to the same moment.
    const DateTime now = DateTime::Now();
    zooAge = now - zooStart;
    zooAgeSeconds = zooAge.TotalSeconds();
    zooAgeMinutes = zooAge.TotalMinutes();
    zooAgeHours = zooAge.TotalHours();
    zooAgeDays = zooAge.TotalDays();
    Write(zooStartDisplay, "First Zoo Founded: " + zooStart.ToString());
    Write(zooAgeDisplay, AgeText("Total Game Time: ", zooAge));

    // The gift is due 24 hours after the stored start: with a start at 10:00, the panel at 09:30
    // the next day shows half an hour left.
    Write(nextDailyGiftDisplay, Countdown(Events::eventDailyGiftStartTime.AddHours(24.0), now, dailyGiftTimeLeft,
                                          "Next Daily Gift In: ", "Gift Available!"));
    Write(freeGiftDisplay, Countdown(Events::eventFreeGiftStartTime.AddMinutes(25.0), now, freeGiftTimeLeft,
                                     "Next Free Gift Logic In: ", "Gift Logic Active!"));
    Write(freeAdGiftDisplay, Countdown(Events::eventFreeAdGiftStartTime.AddMinutes(3.0), now, freeGiftAdTimeLeft,
                                       "Next Free Gift Logic In: ", "Gift Logic Active!"));
    {
        // Written out instead of calling Countdown because the two texts start differently ("in"
        // and "In"), while Countdown puts one prefix before both.
        nextEventTimeLeft = Events::eventStartTime.AddMinutes(4.0) - now;
        Write(nextEventDisplay, nextEventTimeLeft.Ticks() <= 0
                                    ? std::string("Next Event Logic in: Gift Logic Active!")
                                    : "Next Event Logic In: " + nextEventTimeLeft.ToTimeOfDayString());
    }
    Write(freeGiftCountDisplay, "Free Gifts: " + NumberText::Format(Events::freeGiftCount, "#,###0"));
    Write(freeGiftTotalValueDisplay, "Free Gift Total Cash: $ " + Short(Events::freeGiftTotalValue));
    Write(freeGiftTotalValueGemDisplay, "Free Gift Total Gems: " + NumberText::Format(Events::freeGiftTotalValueGem, "#,###0"));
    Write(zoosSoldDisplay, "Zoos Sold: " + NumberText::Format(zoosSold, "#,###0"));
    Write(currentZooStartDateDisplay, "Current Zoo Founded On " + currentZooStartDate.ToString());
    currentZooAge = now - currentZooStartDate;
    currentZooAgeSeconds = currentZooAge.TotalSeconds();
    currentZooAgeMinutes = currentZooAge.TotalMinutes();
    currentZooAgeHours = currentZooAge.TotalHours();
    currentZooAgeDays = currentZooAge.TotalDays();
    Write(currentZooAgeDisplay, AgeText("Zoo Age: ", currentZooAge));
    Write(mostSpeciesOwnedDisplay, "Most Species Owned: " + std::to_string(animalsUnlockedOnce));
    if (trader) Write(tradesCancelledDisplay, "Trades Cancelled: " + NumberText::Format(trader->cancelledTradeCount, "#,###0"));
    // Uses the total zoo value set earlier in this refresh.
    CalculateCombinedZoosValues();
    Write(combinedZoosValueText, "Combined Zoos Value: $ " +
                                     NumberConverter::instance->GetNumberIntoStringDouble(combinedZoosValue, false, true));
    if (rareAnimals) {
        Write(rareAnimalsOwned, "Rare Animals Owned: " + std::to_string(rareAnimals->rareAnimalsOwned));
        Write(totalFossilsEarned, "Total Fossils Earned: " + NumberText::Format(rareAnimals->totalFossilsEarned, "#,###0"));
        // The per-species earnings are added up only while entry 8 is unlocked. The loop stops at
        // the number of species unlocked so far, but at 40 at most.
        if (rareAnimals->animalUnlockedBool[8]) {
            float shinigami = 0.0f;
            const int upTo = std::min(animalsUnlockedOnce, 40);
            for (int k = 0; k < upTo; ++k) shinigami += rareAnimals->cashEarnedFromShinigami[k];
            rareAnimals->cashEarnedFromShinigamiTotal = shinigami;
            Write(ShinigamiTotalCashEarned,
                  "Cash Earned From Shinigami: $" +
                      NumberConverter::instance->GetNumberIntoStringDouble(static_cast<double>(shinigami), false, true));
        }
    }
    if (species)
        Write(speciesUnlockedCountTotal, "Alternate Species Unlocked: " +
                                             NumberText::Format(species->speciesUnlockedCountTotal, "#,###0"));
    if (challenge) {
        Write(zooChallengesCompleteText,
              "Challenges Complete: " + NumberText::Format(challenge->challengesCompleted, "f0"));
        Write(zooChallengeBestTierText,
              "Challenge Best Tier: " + NumberText::Format(challenge->bestChallengeTier, "f0"));
        std::string next;
        // The order decides which text wins: a running challenge comes before a waiting prize, and
        // both come before the rule of two sold zoos. With one zoo sold and the start time already
        // past, the text is still "Not Available Yet".
        if (challenge->challengeActiveBool) {
            next = "Next Challenge In: Challenge In Progress";
        } else if (challenge->challengeRewardReady) {
            next = "Next Challenge In: Claim Your Prize";
        } else if (zoosSold < 2) {
            next = "Next Challenge In: Not Available Yet";
        } else if (challenge->nextChallengeAvailableTime < now) {
            next = "Next Challenge In: Now!";
        } else {
            // The remaining time is read from the challenge and not worked out here, so it is as
            // recent as the challenge's own last update.
            const TimeSpan t = challenge->timespanUntilNextChallengeAvailable;
            next = "Next Challenge In: " + std::to_string(t.Days()) + " Days " + std::to_string(t.Hours()) + " Hrs " +
                   std::to_string(t.Minutes()) + " Min";
        }
        Write(zooChallengeTimeUntilNextText, next);
    }
}

// The analytics methods below differ just in the event name; they all report how many species were
// unlocked at least once.
void Stats::SendOneValueEvent(const std::string& eventName) {
    platform::Analytics::Dictionary values;
    values["Animals Unlocked Once"] = animalsUnlockedOnce;
    platform::Analytics::CustomEvent(eventName, values);
}

void Stats::RareSpeciesUnlockedAnalytic() { SendOneValueEvent("Rare Species Unlocked"); }
void Stats::EpicSpeciesUnlockedAnalytic() { SendOneValueEvent("Epic Species Unlocked"); }
void Stats::LegendarySpeciesUnlockedAnalytic() { SendOneValueEvent("Legendary Species Unlocked"); }
void Stats::OpenZooAnalytic() { SendOneValueEvent("Zoo Opened"); }
void Stats::CheaterAnalytic() { SendOneValueEvent("Cheater"); }
void Stats::NotificationsYesAnalytic() { SendOneValueEvent("Notifications Yes"); }
void Stats::NotificationsNoAnalytic() { SendOneValueEvent("Notifications No"); }

// The zoo sale.

namespace {

// Lower bounds of the fossil bands, single precision: band n is [10^(8+n), 10^(9+n)).
constexpr float kFossilBandFloor[25] = {1e8f,  1e9f,  1e10f, 1e11f, 1e12f, 1e13f, 1e14f, 1e15f, 1e16f,
                                        1e17f, 1e18f, 1e19f, 1e20f, 1e21f, 1e22f, 1e23f, 1e24f, 1e25f,
                                        1e26f, 1e27f, 1e28f, 1e29f, 1e30f, 1e31f, 1e32f};
// Entry n goes with entry n of the floors above, so both arrays need the same length and order.
// The values follow the whole part of (n + 9) * (n + 9) / 4: for n = 3, 144 / 4 = 36.
constexpr int kFossilBandValue[25] = {20,  25,  30,  36,  42,  49,  56,  64,  72,  81,  90,  100, 110,
                                      121, 132, 144, 156, 169, 182, 196, 210, 225, 240, 256, 272};

}  // namespace

// The floors rise, so the last one reached decides and the loop needs no early exit. A value of
// 3.5e9 passes the first two floors and gives 25. Below 1e8 the result is 0, and from 1e32 on it
// stays at 272.
int Stats::BaseFossilValue(float zooValue) {
    int fossils = 0;
    for (int n = 0; n < 25; ++n)
        if (zooValue >= kFossilBandFloor[n]) fossils = kFossilBandValue[n];
    return fossils;
}

void Stats::BaseFossilValueCalc() { zooSellPrice = BaseFossilValue(totalZooValue); }

// The minimum value equals the first fossil band's floor, so an allowed sale has a base price of
// at least 20 fossils. A running challenge or an unclaimed prize blocks the sale; without a
// challenge object nothing does.
bool Stats::SellZooAllowed() const {
    const bool challengeBusy = challenge && (challenge->challengeActiveBool || challenge->challengeRewardReady);
    return totalZooValue >= 1e8f && !challengeBusy;
}

// The steps depend on each other: the value comes first, then the base price and the permission,
// which both read it. The price is worked out even when the sale isn't allowed, so the panel can
// show it.
void Stats::SellZooCalc() {
    TotalZooValueCalc();
    BaseFossilValueCalc();
    const bool allowed = SellZooAllowed();
    if (sellZooButton) sellZooButton->interactable = allowed;
    Show(sellZooRequirementText, !allowed);
    if (!allowed) Write(sellZooCurrentValueDisplay, "Your zoo must be worth over $100 Mil to sell");
    Write(sellZooCurrentValueText, "$" + Short(totalZooValue));
    Write(sellZooFossilAmountText, std::to_string(zooSellPrice));
    const bool tRexOwned = rareAnimals && rareAnimals->animalUnlockedBool[19];
    Show(tRexBonusTextObject, tRexOwned);
    Show(totalSellZooFossilAmountTextObject, tRexOwned);
    Show(tRexBonusTextObject2, tRexOwned);
    Show(totalSellZooFossilAmountTextObject2, tRexOwned);
    if (tRexOwned) {
        // The benefit is a factor on the whole price, so the price is taken off again to get the
        // bonus alone: a factor of 1.1 on 100 fossils gives a bonus of 10 and a total of 110.
        const float p = static_cast<float>(zooSellPrice);
        const float b = rareAnimals->currentBenefit[19];
        tRexBonusAmount = RoundToIntEven(b * p - p);
        Write(tRexBonusText, std::to_string(tRexBonusAmount));
        zooTotalSellPrice = zooSellPrice + tRexBonusAmount;
        Write(totalSellZooFossilAmountText, std::to_string(zooTotalSellPrice));
    } else {
        zooTotalSellPrice = zooSellPrice;
    }
    // Money::science is the gem balance, and 60 is the price that TradeGemsForFossils takes, so
    // the two numbers must stay equal.
    if (tradeGemsForFossilsButton) tradeGemsForFossilsButton->interactable = Money::science >= 60 && allowed;
    UIManager::sellZooPanelOpen = true;
    Show(sellZooChallengeActiveText, challenge && (challenge->challengeActiveBool || challenge->challengeRewardReady));
}

void Stats::FossilsAmountTextFunction() {
    // Doubled in 64 bits, because twice a large int price could exceed an int.
    Write(tradeGemsForFossilsAmountText, "Selling your zoo for double fossils earns you " +
                                             std::to_string(2 * static_cast<std::int64_t>(zooTotalSellPrice)) +
                                             " fossils \n\nYou will spend 60 gems");
}

void Stats::FossilsAmountTextFunction2() {
    Write(sellZooForFossilsCheckText,
          "Are you sure you want to sell your zoo for " + std::to_string(zooTotalSellPrice) + " fossils");
}

void Stats::TradeGemsForFossils() {
    // The double sale checks its price and the sale rule itself, whatever its button shows.
    TotalZooValueCalc();
    // The value was refreshed just above, so the sale rule judges the zoo as it is now. Returning
    // here leaves gems, fossils and zoo unchanged.
    if (Money::science < 60 || !SellZooAllowed()) return;
    // Adds the price once, ahead of the ordinary sale that SellZoo runs below. The quoted text and
    // the analytics event count the price twice.
    AddSaturating(Money::prestigePoints, zooTotalSellPrice);
    if (money) money->PrestigePointUpdate();
    Money::science -= 60;
    if (money) money->GemUpdate();
    tradeGemsForFossilsCount += 1;
    AddSaturating(tradeGemsForFossilsAmount, zooTotalSellPrice);
    if (saveLoad) saveLoad->SellZoo();
    platform::Analytics::Dictionary values;
    values["Fossils Earned"] = 2.0f * static_cast<float>(zooTotalSellPrice);
    platform::Analytics::CustomEvent("Doubled Fossils", values);
    if (challenge) challenge->doubleFossilsBool = true;
}

// The text is written before the panel opens, so the player sees the price from the latest
// SellZooCalc.
void Stats::SellZooAreYouSure() {
    FossilsAmountTextFunction2();
    sellZooAreYouSurePanel->SetActive(true);
    sellZooAreYouSurePanel->SetAsLastSibling();
}

void Stats::SellZooConfirm() {
    sellZooAreYouSurePanel->SetActive(false);
    saveLoad->SellZoo();
}

void Stats::TradeGemsForFossilsAreYouSure() {
    FossilsAmountTextFunction();
    tradeGemsForFossilsAreYouSurePanel->SetActive(true);
    tradeGemsForFossilsAreYouSurePanel->SetAsLastSibling();
}

// The panel closes first because TradeGemsForFossils may return without selling; it is gone in
// either case.
void Stats::TradeGemsForFossilsConfirm() {
    tradeGemsForFossilsAreYouSurePanel->SetActive(false);
    TradeGemsForFossils();
}

// Turns the mating boost on without a time limit. The boost is the added share, so 0.3 is shown as
// "x 1.3". Both values are set even when there is no boosts object.
void Stats::DisableAdsSetup() {
    Boosts::matingBoostActive = true;
    Boosts::matingBoost = 0.3f;
    if (boosts) {
        Show(boosts->matingBoostText, true);
        Write(boosts->matingBoostDisplay, "x 1.3");
        if (boosts->matingBoostButton) boosts->matingBoostButton->interactable = false;
        // Comes after the boost values are set, so the new speed includes them. The timer is then
        // stopped so that it can't end the boost.
        boosts->MatingSpeedCalc();
        boosts->StopMatingBoostTimer();
    }
}
