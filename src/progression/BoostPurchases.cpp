// The boosts bought with gems on the boosts panel, their rising prices and the panel's refresh.
#include <cmath>

#include "achievements/Achievements.h"
#include "interface/Help.h"
#include "interface/UIManager.h"
#include "platform/Analytics.h"
#include "platform/NumberText.h"
#include "platform/Random.h"
#include "platform/SceneHelpers.h"
#include "progression/Boosts.h"
#include "progression/Events.h"
#include "simulation/Counters.h"
#include "simulation/ItemManager.h"
#include "simulation/Money.h"
#include "simulation/NumberConverter.h"
#include "simulation/OpenZoo.h"
#include "simulation/Stats.h"
#include "simulation/UIUpdates.h"
#include "simulation/Visitors.h"

using platform::Interactable;
using platform::Show;
using platform::Write;

namespace {

// The prices of the first purchase in a zoo, where the count is 0 and the factor is 1.
constexpr int kVisitorBase = 10, kBirthRateBase = 5, kDonationBase = 20, kWindfallBase = 30, kTimeWarpBase = 15;

std::string PriceText(int price) { return "x " + std::to_string(price); }

}  // namespace

int Boosts::BoostPrice(int base, int count) {
    // Each price is worked out from the base, so rounding never compounds. Base 10 gives 10, 11,
    // 12, 13 for counts 0 to 3. Ties go to the even number: 5 * 1.1 = 5.5 becomes 6, and 15 * 1.1
    // = 16.5 becomes 16.
    return RoundToIntEven(powf(1.1f, static_cast<float>(count)) * static_cast<float>(base));
}

// ---------------------------------------------------------------------------------------------
// The panel

void Boosts::BoostUIUpdate() {
    // 1.
    timerRefresh = 1;
    // 2.
    if (matingBoostActive) {
        // An active boost without a running timer is the permanent one, and its timer must not be
        // started here. For a timed boost the restart makes the countdown use the one-second
        // refresh now instead of finishing an older, longer wait.
        Interactable(matingBoostButton, false);
        const bool timed = MatingBoostTimed();
        if (timed) MatingBoostTimerStart();
        if (matingButtonText && matingButtonText->text())
            matingButtonText->text()->text = timed ? "Watch Video" : "Permanently Active!";
    }
    // These restarts lose no time, because the timers work from the stored end times.
    if (visitorBoostActive) VisitorBoostTimerStart();
    if (animalBoostActive) AnimalBoostTimerStart();
    // 3.
    visitorBoostCost = BoostPrice(kVisitorBase, visitorBoostCountThisZoo);
    // Prices are derived from the purchase counts on each refresh, so the counts are what has to
    // be right. This comes before the labels and the buttons, which both read the costs.
    birthRateBoostCost = BoostPrice(kBirthRateBase, birthRateBoostCountThisZoo);
    animalDonationBoostCost = BoostPrice(kDonationBase, animalDonationBoostCountThisZoo);
    cashWindfallCost = BoostPrice(kWindfallBase, cashWindfallsThisZoo);
    timeWarpCost = BoostPrice(kTimeWarpBase, timeWarpCountThisZoo);
    PriceLabelsUpdate();
    // 4. to 6.
    CashWindfallAmountUpdate();
    // The panel is refreshed repeatedly, also after purchases, and must not gather several copies
    // of this loop.
    StartRoutineOnce("CashWindfallUpdate");
    PurchaseButtonsUpdate(true);
}

void Boosts::PriceLabelsUpdate() {
    Write(visitorBoostCostDisplay, PriceText(visitorBoostCost));
    Write(birthRateBoostCostDisplay, PriceText(birthRateBoostCost));
    Write(animalDonationBoostCostDisplay, PriceText(animalDonationBoostCost));
    Write(cashWindfallCostDisplay, PriceText(cashWindfallCost));
    Write(timeWarpCostDisplay, PriceText(timeWarpCost));
}

void Boosts::CashWindfallAmountUpdate() {
    const float amount = 0.3f * Stats::totalZooValue;
    // Once bought, the reward stays frozen until it is claimed, while the description below goes
    // on following the zoo value.
    if (!cashWindfallActiveBool) cashWindfallRewardAmount = amount;
    Write(cashWindfallDescriptionText, "Receive cash equal to 30% of your zoo value ($" +
                                           NumberConverter::instance->GetNumberIntoString(amount, false, false) + ")");
}

void Boosts::PurchaseButtonsUpdate(bool withTimeWarp) {
    const int gems = Money::science;
    // The visitor boost also needs an open zoo.
    Interactable(boost2, gems >= visitorBoostCost && !visitorBoostActive && OpenZoo::zooIsOpen);
    Interactable(boost3, gems >= birthRateBoostCost && !animalBoostActive);
    // Four species is the least for which DrawDonation can find four different ones.
    Interactable(boost4, gems >= animalDonationBoostCost && Stats::speciesOwned >= 4);
    // One windfall at a time: a second waits until the first is claimed.
    Interactable(boost5, gems >= cashWindfallCost && !cashWindfallActiveBool);
    // The one-second loop passes false, so this button changes only with a full panel refresh.
    if (withTimeWarp) Interactable(boost6, gems >= timeWarpCost);
}

platform::Routine Boosts::CashWindfallUpdate() {
    for (;;) {
        // Waiting first is enough, as BoostUIUpdate has just done the same work. The loop has no
        // end of its own; CashWindfallUpdateStop ends it.
        co_await platform::Wait(1.0f);
        CashWindfallAmountUpdate();
        PurchaseButtonsUpdate(false);
    }
}

void Boosts::CashWindfallUpdateStop() { StopRoutine("CashWindfallUpdate"); }

// ---------------------------------------------------------------------------------------------
// What every purchase shares

void Boosts::PayGems(int price, int& spent) {
    // There is no check here: each purchase compares the gems with the price before it calls this.
    Money::science -= price;
    if (money) money->GemUpdate();
    AddSaturating(spent, price);
}

// Has to run before RaisePrice, which receives the zoo's count by value and prices the next
// purchase from it.
void Boosts::CountPurchase(int& thisZoo, int& total) {
    Stats::boostCount += 1;
    thisZoo += 1;
    total += 1;
}

// Overwrites the cost, so the gems must have been paid by now: a first visitor boost takes 10 gems
// and only then does the cost become 11.
void Boosts::RaisePrice(int base, int thisZoo, int& cost, platform::Text* label) {
    if (achievements) achievements->BoostCountAchievementCheck();
    cost = BoostPrice(base, thisZoo);
    Write(label, PriceText(cost));
    if (help) help->BoostPriceIncreaseCommentStart();
}

void Boosts::SendPurchaseEvent(int boost, bool withBestAnimal) {
    platform::Analytics::Dictionary values;
    // Without the flag or without stats the event still goes out, with no values.
    if (withBestAnimal && stats) values["Best Animal"] = stats->animalsUnlockedOnce;
    platform::Analytics::CustomEvent("Boost " + std::to_string(boost) + " Purchase", values);
}

// ---------------------------------------------------------------------------------------------
// Boost 2: four times the visitors for two hours

void Boosts::VisitorBoostBegin() {
    // Both times come from one clock reading, so the boost lasts exactly 120 minutes. Payment and
    // counting are left to the caller, since the boost can also be had without gems.
    visitorBoostEventStartTime = platform::DateTime::Now();
    visitorBoostEventEndTime = visitorBoostEventStartTime.AddMinutes(120.0);
    visitorBoostActive = true;
    Visitors::visitorsBoost = 4.0f;
    Show(visitorsBoostText, true);
    Write(visitorsBoostDisplay, "x 4");
}

void Boosts::VisitorsBoostFromCommercial() {
    // The free way in: no gems are taken, no purchase is counted, the price stays and no purchase
    // event is sent.
    VisitorBoostBegin();
    VisitorBoostTimerStart();
    Interactable(visitorBoostButton, false);
    if (visitors) visitors->VisitorUIUpdate();
}

void Boosts::VisitorsBoost() {
    // 1.
    if (Money::science < visitorBoostCost) return;
    // 2. to 4.
    VisitorBoostBegin();
    PayGems(visitorBoostCost, gemsSpentBoost2);
    // Comes after VisitorBoostBegin, because the timer ends the boost on its first check if the
    // flag is down or the end time has passed.
    VisitorBoostTimerStart();
    Interactable(visitorBoostButton, false);
    // 5. to 7.
    CountPurchase(visitorBoostCountThisZoo, visitorBoostTotalCount);
    if (visitors) visitors->VisitorUIUpdate();
    RaisePrice(kVisitorBase, visitorBoostCountThisZoo, visitorBoostCost, visitorBoostCostDisplay);
    // 8.
    BoostUIUpdate();
    SendPurchaseEvent(2, true);
}

// ---------------------------------------------------------------------------------------------
// Boost 3: the newest species breeds at a birth rate of 100 for a minute

void Boosts::AnimalBoost() {
    if (Money::science < birthRateBoostCost) return;
    animalBoostEventStartTime = platform::DateTime::Now();
    animalBoostEventEndTime = animalBoostEventStartTime.AddMinutes(1.0);
    animalBoostActive = true;
    // Species are owned in order, so the newest is the last owned: with 5 owned, index 4.
    animalBoostAnimal = Stats::speciesOwned - 1;
    // With nothing owned, -1 turns into a huge unsigned value, fails the size test below and
    // leaves the picture alone.
    const auto k = static_cast<std::size_t>(animalBoostAnimal);
    if (animalBoostImage && k < animalSprite.size()) animalBoostImage->sprite = animalSprite[k];
    // Called once the flag and the species are set; AnimalBoostTimer calls it again after clearing
    // the flag.
    if (uiUpdates) uiUpdates->BirthRateUpdate();
    Show(animalBoostText, true);
    Write(animalBoostDisplay, "100%");
    AnimalBoostTimerStart();
    PayGems(birthRateBoostCost, gemsSpentBoost3);
    Interactable(animalBoostButton, false);
    CountPurchase(birthRateBoostCountThisZoo, birthRateBoostTotalCount);
    RaisePrice(kBirthRateBase, birthRateBoostCountThisZoo, birthRateBoostCost, birthRateBoostCostDisplay);
    BoostUIUpdate();
    SendPurchaseEvent(3, true);
}

// ---------------------------------------------------------------------------------------------
// Boost 4: four different owned species filled to capacity

void Boosts::DrawDonation() {
    const int owned = Stats::speciesOwned;
    donation1 = platform::Random::Range(0, owned);
    // Each draw repeats until it differs from the earlier ones. With too few species this would
    // never end, so AnimalDonation refuses fewer than four before calling.
    do donation2 = platform::Random::Range(0, owned);
    while (donation2 == donation1);
    do donation3 = platform::Random::Range(0, owned);
    while (donation3 == donation1 || donation3 == donation2);
    do donation4 = platform::Random::Range(0, owned);
    while (donation4 == donation1 || donation4 == donation2 || donation4 == donation3);
}

void Boosts::AnimalDonation() {
    // 1.
    if (Money::science < animalDonationBoostCost || Stats::speciesOwned < 4) return;
    // 2.
    DrawDonation();
    // 3. and 4.
    const int species[4] = {donation1, donation2, donation3, donation4};
    // The arrays of pointers let one loop fill the numbered fields, slot n belonging to the n-th
    // species drawn.
    int* before[4] = {&donation1CountBefore, &donation2CountBefore, &donation3CountBefore, &donation4CountBefore};
    int* given[4] = {&donation1Count, &donation2Count, &donation3Count, &donation4Count};
    platform::Text* labels[4] = {animalDonationCount1Display, animalDonationCount2Display,
                                 animalDonationCount3Display, animalDonationCount4Display};
    for (int n = 0; n < 4; ++n) {
        // `animal` must hold a row for each species drawn.
        ItemManager& row = *animal[static_cast<std::size_t>(species[n])];
        *before[n] = row.count;
        // The old count is saved just before this overwrites it, and the gift is the difference: a
        // row at 12 of 50 shows + 38, a full one + 0.
        row.count = row.maxCount;
        *given[n] = row.maxCount - *before[n];
        const auto k = static_cast<std::size_t>(species[n]);
        if (donationAnimalImage[static_cast<std::size_t>(n)] && k < animalSprite.size())
            donationAnimalImage[static_cast<std::size_t>(n)]->sprite = animalSprite[k];
        Write(labels[n], "+ " + platform::NumberText::Format(*given[n], "#,###0"));
    }
    // 5.
    if (uiManager) {
        uiManager->ClickOffFunction();
        uiManager->panelIsHiddenFalse16();
    }
    // 6.
    PayGems(animalDonationBoostCost, gemsSpentBoost4);
    CountPurchase(animalDonationBoostCountThisZoo, animalDonationBoostTotalCount);
    RaisePrice(kDonationBase, animalDonationBoostCountThisZoo, animalDonationBoostCost,
               animalDonationBoostCostDisplay);
    // 7.
    for (i = 0; i < Stats::speciesOwned && i < static_cast<int>(animal.size()); ++i) animal[i]->WriteCountDisplay();
    // 8.
    SendPurchaseEvent(4, true);
}

// ---------------------------------------------------------------------------------------------
// Boost 5: cash of 30% of the zoo value, claimed on the free-gift panel

void Boosts::CashWindfall() {
    // Refusing while one is unclaimed also keeps the waiting reward from being overwritten.
    if (Money::science < cashWindfallCost || cashWindfallActiveBool) return;
    // Raised before BoostUIUpdate, which then leaves the reward amount alone and keeps boost 5's
    // button off.
    cashWindfallActiveBool = true;
    PayGems(cashWindfallCost, gemsSpentBoost5);
    Stats::boostCount += 1;
    // BoostUIUpdate below derives the next price and its label from this count.
    cashWindfallsThisZoo += 1;
    cashWindfallsTotalCount += 1;
    // Fixes the payout at the zoo's value now: a zoo worth 1000 pays 300, even if its value
    // changes before the claim.
    cashWindfallRewardAmount = 0.3f * Stats::totalZooValue;
    if (events)
        Write(events->freeGiftAmountDisplay,
              "$ " + NumberConverter::instance->GetNumberIntoString(cashWindfallRewardAmount, false, false));
    if (uiManager) uiManager->panelIsHiddenFalse6();
    BoostUIUpdate();
    SendPurchaseEvent(5, false);
}

// ---------------------------------------------------------------------------------------------
// Boost 6: an hour of the offline catch-up at full rate

void Boosts::TimeWarpStart() {
    // The button is usable only while the gems cover the price, but the gems can fall while the
    // panel stays open: never below the price.
    if (Money::science < timeWarpCost) return;
    PayGems(timeWarpCost, gemsSpentBoost6);
    Stats::boostCount += 1;
    timeWarpCountThisZoo += 1;
    timeWarpTotalCount += 1;
    // Refreshes the price and the buttons at once; the sequence started next needs about two
    // seconds.
    BoostUIUpdate();
    StartRoutine("TimeWarpFunction");
    SendPurchaseEvent(6, false);
}
