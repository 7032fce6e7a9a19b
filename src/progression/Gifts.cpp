// The gifts: the loop that offers them on their timers, their claims and the ad-gift panel's two
// states. A claim on the free-gift or ad-gift panel then offers a statue step.
#include <string>

#include "interface/AudioUnit.h"
#include "interface/UIManager.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneHelpers.h"
#include "progression/Boosts.h"
#include "progression/Events.h"
#include "simulation/ItemManager.h"
#include "simulation/Money.h"
#include "simulation/NumberConverter.h"
#include "simulation/OpenZoo.h"
#include "simulation/Stats.h"

using platform::DateTime;
using platform::Show;
using platform::Write;

namespace {

std::string CashText(float amount) {
    return "$ " + NumberConverter::instance->GetNumberIntoString(amount, false, false);
}

}  // namespace

Events::Events() {
    // StartRoutineOnce and StopRoutine refer to the loop by this name, so the text must be the
    // same in each place.
    RegisterRoutine("FreeGiftEventStart", [this] { return FreeGiftEventStart(); });
}

void Events::Start() {
    RandomEventsStart();
    GiftsAndStatuesStart();
}

void Events::GiftsAndStatuesStart() {
    StatueMapUpdate();
    // Runs before the loop so that statuesMaxedBool is set by the time a claim reaches
    // OfferStatueStep.
    StatuesMaxedCheck();
    StartRoutineOnce("FreeGiftEventStart");
}

void Events::GiftEventStarter() { StartRoutineOnce("FreeGiftEventStart"); }

void Events::GiftEventStopper() { StopRoutine("FreeGiftEventStart"); }

// Makes at most one offer per run: each of the three offers ends the routine, and a claim starts
// it again. The daily gift is tested first, then the cash gift, then the ad gift, so one that is
// due can hold back those after it.
platform::Routine Events::FreeGiftEventStart() {
    platform::Log::Info("Check1");
    // This wait also follows each restart, so a new offer comes no sooner than 9 seconds after a
    // claim.
    co_await platform::Wait(9.0f);
    for (;;) {
        const DateTime now = DateTime::Now();
        // The clock moves only when the gift is claimed, so a run started before that finds the
        // daily gift due again and offers nothing else.
        if (now > eventDailyGiftStartTime.AddHours(24.0)) {
            Show(dailyGiftPanel, true);
            uiManager->panelIsHiddenFalse11();  // a panel slid away before fades in again
            audioUnit->playClip8();
            dailyGiftAvailable = true;
            co_return;
        }
        platform::Log::Info("Check2");
        const int owned = Stats::speciesOwned;
        // The newest species is the last owned row. With none owned the base is 0, which avoids an
        // index of -1.
        const float base = owned >= 1 ? animal[static_cast<std::size_t>(owned - 1)]->baseCost : 0.0f;
        if (now > eventFreeGiftStartTime.AddMinutes(25.0) && owned > 1) {
            randomPercent = platform::Random::Range(0, 101);
            // A roll of 5 passes and 6 does not. A failed roll leaves the clock alone, so the gift
            // stays due and is rolled for again in the next round.
            if (randomPercent <= 5) {
                Show(freeGiftPanel, true);
                uiManager->panelIsHiddenFalse6();
                audioUnit->playClip8();
                highestSpeciesPrice = base;
                // A base cost of 200 makes a gift of 600. The amount is stored now, so later
                // purchases do not change what the claim pays.
                freeGift = 3.0f * base;
                freeGiftPending = true;
                // The gem gift on the panel keeps its own record and layout.
                if (!freeGiftIsGems) Write(freeGiftAmountDisplay, CashText(freeGift));
                Show(freeGiftPanelGem2, false);
                co_return;
            }
        }
        if (owned >= 2) {
            randomPercent2 = platform::Random::Range(0, 101);
            if (now > eventFreeAdGiftStartTime.AddMinutes(3.0) && randomPercent2 <= 44) {
                Show(freeGiftPanelAd, true);
                uiManager->panelIsHiddenFalse10();
                audioUnit->playClip8();
                // The first roll decided whether to offer; this second one, in the same field,
                // decides the form. Gems need 80 or more and an open zoo, and anything else gives
                // cash.
                randomPercent2 = platform::Random::Range(0, 101);
                if (randomPercent2 >= 80 && OpenZoo::zooIsOpen) {
                    freeGemGift2 = platform::Random::Range(4, 6);
                    Write(freeGiftAmountDisplay2, "x " + std::to_string(freeGemGift2));
                    Show(freeGiftPanelGem2, true);
                    freeGiftAdIsGems = true;
                } else {
                    highestSpeciesPrice = base;
                    freeGift2 = AdCashGift(base);
                    Write(freeGiftAmountDisplay2, CashText(freeGift2));
                    Show(freeGiftPanelGem2, false);
                    freeGiftAdIsGems = false;
                }
                // Must come after the form is chosen, because freeGiftAdIsGems decides which claim
                // button appears.
                AdRewardIAPCheck();  // every game is ad-free: the panel shows its claim state
                co_return;
            }
        }
        // Together the two waits put 19 seconds between rounds.
        co_await platform::Wait(10.0f);
        co_await platform::Wait(9.0f);
    }
}

// Scales the base cost by zoos sold and by how few species are owned. With base 100, 10 zoos sold
// and 3 species it is 100 * 15 * 1.12 = 1680, then * 1.2 = 2016, then * 1.25 = 2520, since both
// small-zoo factors apply at 3 or fewer.
float Events::AdCashGift(float base) const {
    const float zoos = Stats::zoosSold < 100 ? 1.0f + 0.012f * static_cast<float>(Stats::zoosSold) : 2.0f;
    float gift = base * 15.0f * zoos;
    if (Stats::speciesOwned <= 8) gift = gift * 1.2f;
    if (Stats::speciesOwned <= 3) gift = gift * 1.25f;
    // The gift is at least 8 percent of the cash in hand: with 50,000 in cash, the 2520 above
    // becomes 4000.
    const float floor = Money::cash * 0.08f;
    return gift < floor ? floor : gift;
}

void Events::DailyGiftFunction() {
    Money::science += 5;
    money->GemUpdate();
    // The clock is set before the loop restarts, so the new run does not find the same gift due
    // again.
    eventDailyGiftStartTime = DateTime::Now();
    freeGiftCount += 1;
    freeGiftTotalValueGem += 5;
    // The loop ended when it made the offer, so a claim has to start it again for any later gift.
    GiftEventStopper();
    GiftEventStarter();
}

// The gem gift is paid first; a cash gift offered meanwhile stays pending on the panel for a
// claim of its own.
void Events::CashWindfallClaim() {
    // Clearing the flag returns the shared button to ordinary gifts on the next press. The gift
    // count, totals and clocks stay unchanged, as a purchase is not counted as a gift.
    boosts->cashWindfallActiveBool = false;
    uiManager->panelIsHiddenTrue10();
    Money::cash += boosts->cashWindfallRewardAmount;
    Show(freeGiftPanel, false);
    audioUnit->playClip5();
}

// One press pays one thing, in the order windfall, gems, cash. The flags decide what is owed, and
// each is cleared once paid.
void Events::freeGiftFunction() {
    // A bought windfall pays through the same button, and nothing else happens.
    if (boosts && boosts->cashWindfallActiveBool) {
        CashWindfallClaim();
        return;
    }
    if (freeGiftIsGems) {
        Money::science += freeGemGift;
        money->GemUpdate();
        Show(freeGiftPanel, false);
        freeGiftCount += 1;
        freeGiftTotalValueGem += freeGemGift;
        // A gem claim also restarts the 25-minute wait for the next cash gift.
        eventFreeGiftStartTime = DateTime::Now();
        Show(freeGiftPanelGem, false);
        freeGiftIsGems = false;
        audioUnit->playClip6();
        if (freeGiftPending) {
            // The amount text still shows the gem count, so the cash amount is written before the
            // panel returns.
            Write(freeGiftAmountDisplay, CashText(freeGift));
            Show(freeGiftPanel, true);
        }
    } else if (freeGiftPending) {
        uiManager->panelIsHiddenTrue10();
        Money::cash += freeGift;
        Show(freeGiftPanel, false);
        freeGiftCount += 1;
        freeGiftTotalValue += freeGift;
        audioUnit->playClip5();
        eventFreeGiftStartTime = DateTime::Now();
        freeGiftPending = false;
    } else {
        return;  // nothing on offer: a second press pays nothing
    }
    // Both paying branches arrive here, and the restart brings back the loop that an offer had
    // ended.
    GiftEventStopper();
    GiftEventStarter();
    OfferStatueStep();
}

void Events::freeGiftAdFunction() {
    freeGiftAd = false;
    // The form was fixed at the offer, so the claim pays what the panel showed even if the zoo has
    // closed since.
    if (freeGiftAdIsGems) {
        Show(adGemClaim, false);
        uiManager->panelIsHiddenTrue10();
        Money::science += freeGemGift2;
        money->GemUpdate();
        freeGiftAdTimeReset();
        Show(freeGiftPanelGem2, false);
        freeGiftCount += 1;
        freeGiftTotalValueGem += freeGemGift2;
        freeGiftAdIsGems = false;
        audioUnit->playClip6();
    } else {
        Show(adCashClaim, false);
        uiManager->panelIsHiddenTrue10();
        Money::cash += freeGift2;
        freeGiftCount += 1;
        freeGiftTotalValue += freeGift2;
        freeGiftAdTimeReset();
        audioUnit->playClip5();
    }
    OfferStatueStep();
}

void Events::OfferStatueStep() {
    if (statuesMaxedBool) return;
    uiManager->StatuePanelOpen();
    StatueUpgradeButtonsActivate();
}

// Moves only the clock; the ad version below restarts the loop as well.
void Events::freeGiftTimeReset() { eventFreeGiftStartTime = DateTime::Now(); }

// Setting the clock after the restart is in time, because the new run waits 9 seconds before it
// reads any clock.
void Events::freeGiftAdTimeReset() {
    GiftEventStopper();
    GiftEventStarter();
    eventFreeAdGiftStartTime = DateTime::Now();
}

void Events::AdRewardIAPCheck() { freeGiftAdSignChange(); }

// The claim state shows the claim button of the form on offer.
void Events::freeGiftAdSignChange() {
    // Shows one claim button and hides the other, so a button left from an earlier offer of the
    // other form disappears.
    Show(freeGiftAdIsGems ? adGemClaim : adCashClaim, true);
    Show(freeGiftAdIsGems ? adCashClaim : adGemClaim, false);
    Show(adWatchNo, false);
    Show(adWatchYes, false);
    Write(videoAdText, "Collect Your Gift!");
}

void Events::freeGiftAdSignChangeBackToNormal() {
    Show(adWatchNo, true);
    Show(adWatchYes, true);
    Write(videoAdText, "Watch a Video to Earn");
}

void Events::freeGiftAdBoolChange() { freeGiftAd = true; }

// Prepares a gift of 3 gems without paying it or showing freeGiftPanel itself; freeGiftFunction
// pays it on the claim. The stored amount and the text each carry the 3, so they must change
// together.
void Events::HelpPayingAttentionGift() {
    freeGemGift = 3;
    Write(freeGiftAmountDisplay, "x " + std::to_string(3));
    Show(freeGiftPanelGem, true);
    freeGiftIsGems = true;
}
