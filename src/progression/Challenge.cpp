// A zoo challenge's start, its running check and end, its reward tier, and the availability check
// that offers the next one.
#include "progression/Challenge.h"

#include <string>

#include "interface/AudioUnit.h"
#include "interface/UIManager.h"
#include "persistence/SaveLoad.h"
#include "platform/NumberText.h"
#include "platform/SceneHelpers.h"
#include "progression/ChallengeTiers.h"
#include "progression/RareAnimals.h"
#include "simulation/Counters.h"
#include "simulation/NumberConverter.h"
#include "simulation/Stats.h"

using platform::DateTime;
using platform::Show;
using platform::Write;

namespace {

constexpr double kChallengeHours = 24.0;
constexpr double kHoursBetweenChallenges = 72.0;
constexpr float kFirstChallengeZooValue = 100000000.0f;
constexpr int kTRex = 19;

}  // namespace

// The start and stop methods refer to routines by these names, so a string changed here must be
// changed there too.
Challenge::Challenge() {
    RegisterRoutine("ChallengeFunction", [this] { return ChallengeFunction(); });
    RegisterRoutine("ZooChallengeCheckerFunction", [this] { return ZooChallengeCheckerFunction(); });
    RegisterRoutine("ChallengeProgressPanelUpdateFunction", [this] { return ChallengeProgressPanelUpdateFunction(); });
    RegisterRoutine("BadgeAssign", [this] { return BadgeAssign(); });
}

// ---- Starting ---------------------------------------------------------------------------------

// A doubled sale counts for the challenge only when the double-fossils confirmation starts it at
// once: opening the start confirmation forgets an earlier one, so that this start sells the zoo.
void Challenge::ChallengeSellZooCalc() {
    DoubleFossilsFalse();
    // The texts and the bonus below read Stats::totalZooValue and Stats::zooSellPrice, so both
    // calculations come first.
    stats->TotalZooValueCalc();
    stats->BaseFossilValueCalc();
    Write(zooValueForSellZooText, "$ " + NumberConverter::Instance()->GetNumberIntoString(Stats::totalZooValue,
                                                                                           false, false));
    Write(baseFossilRewardText, std::to_string(Stats::zooSellPrice));
    // Without the T-Rex there is no bonus and the total is the base.
    const bool tRexOwned = rareAnimals && rareAnimals->animalUnlockedBool[kTRex];
    const float p = tRexOwned ? static_cast<float>(Stats::zooSellPrice) : 0.0f;
    const float b = rareAnimals ? rareAnimals->currentBenefit[kTRex] : 1.0f;
    // The benefit is a factor on the whole price, so the base is taken off to leave the bonus.
    // With a price of 1000 and a benefit of 1.5 this gives 1500 - 1000 = 500, and the total below
    // is 1500. When the species is not owned, p is 0 and so is the bonus.
    stats->tRexBonusAmount = RoundToIntEven(b * p - p);
    stats->zooTotalSellPrice = Stats::zooSellPrice + stats->tRexBonusAmount;
    Write(trexBonusText, std::to_string(stats->tRexBonusAmount));
    Write(totalFossilRewardText, std::to_string(stats->zooTotalSellPrice));
}

void Challenge::DoubleFossilsPanelOpen() {
    Show(doubleFossilsPanel, true);
    // Doubled as long long, since a 32-bit int would overflow from 1073741824 fossils on.
    Write(doubleFossilsAmountText, "Selling your zoo for double fossils earns you " +
                                       std::to_string(2 * static_cast<long long>(stats->zooTotalSellPrice)) +
                                       " fossils \n\nYou will spend 60 gems");
}

void Challenge::StartChallenge() {
    // After a doubled sale the zoo is already sold, and selling again would sell the fresh one.
    if (!doubleFossilsBool) saveLoad->SellZoo();
    const DateTime now = DateTime::Now();
    challengeEndTime = now.AddHours(kChallengeHours);
    challengeActiveBool = true;
    // Started only once the new end time is set: the routine ends the challenge as soon as the
    // clock is past challengeEndTime, so one left from an earlier challenge would finish this one
    // at its first check.
    ChallengeFunctionStart();
    uiManager->ChallengeStartAreYouSureClose();
    uiManager->ChallengeStartPanelClose();
    uiManager->ChallengeProgressPanelOpen();
    Show(challengeStartUpperButtonObject, false);
    Show(challengeProgressUpperButtonObject, true);
    lastChallengeStartedTime = now;
    if (audioUnit) audioUnit->playClip6();
    // Cleared after the test at the top has used it, so one doubled sale covers one start.
    doubleFossilsBool = false;
}

void Challenge::ActivateChallengeButton() { Show(challengeStartUpperButtonObject, true); }

// Moves the stored times back instead of the clock forward. A challenge with 10 hours left then
// ended 14 hours ago and finishes at the next check; a wait with 72 hours left has 48.
void Challenge::MoveForward24Hours() {
    challengeEndTime = challengeEndTime.AddHours(-kChallengeHours);
    lastChallengeFinishedTime = lastChallengeFinishedTime.AddHours(-kChallengeHours);
}

// ---- Running and ending -----------------------------------------------------------------------

void Challenge::ChallengeFunctionStart() { StartRoutineOnce("ChallengeFunction"); }

void Challenge::ChallengeFunctionStop() { StopRoutine("ChallengeFunction"); }

platform::Routine Challenge::ChallengeFunction() {
    for (;;) {
        // Compared with the clock rather than by counting waits, so time that passes while this
        // loop is not running counts as well.
        if (DateTime::Now() > challengeEndTime) ChallengeEnd();
        co_await timer;
    }
}

void Challenge::ChallengeEnd() {
    ChallengeFunctionStop();
    challengeActiveBool = false;
    // Must be set before CalculateChallengeReward below, which takes endZooValue only when this
    // flag is true.
    challengeRewardReady = true;
    Show(challengeProgressUpperButtonObject, false);
    Show(challengeCompleteUpperButtonObject, true);
    if (UIManager::challengeProgressPanelOpen) {
        Show(endChallengeEarlyButtonObject, false);
        Show(challengeRewardClaimButtonObject, true);
    }
    stats->TotalZooValueCalc();
    // Keeps the value at the end, so that whatever the zoo gains or loses before the claim does
    // not move the tier.
    endZooValue = Stats::totalZooValue;
    CalculateChallengeReward();
}

void Challenge::CalculateChallengeReward() {
    stats->TotalZooValueCalc();
    // While the challenge runs the tier follows the current zoo value, so the same method serves
    // for a preview and for the final reward.
    const float v = challengeRewardReady ? endZooValue : Stats::totalZooValue;
    zooValueTemp = v;
    const int t = challenge_tiers::TierOf(v);
    if (t < 0) return;  // not a number: the last tier stays
    const challenge_tiers::Tier& row = challenge_tiers::kTiers[t];
    // All fields come from one row, so the current reward and the next tier's always belong
    // together.
    currentChallengeTier = t;
    fossilRewardCount = row.fossils;
    badgeRewardCount = row.badges;
    nextTierFossilsReward = row.nextFossils;
    nextTierBadgeReward = row.nextBadges;
    currentTierZooValueString = row.label;
    nextTierZooValueString = row.nextLabel;
}

// ---- Availability -----------------------------------------------------------------------------

void Challenge::ZooChallengeCheckerStart() { StartRoutineOnce("ZooChallengeCheckerFunction"); }

void Challenge::ZooChallengeCheckerStop() { StopRoutine("ZooChallengeCheckerFunction"); }

// Only ever shows an entry: the start, the end, the claim and a new game hide them. A start is
// never offered while a challenge runs or its reward waits.
platform::Routine Challenge::ZooChallengeCheckerFunction() {
    for (;;) {
        const DateTime now = DateTime::Now();
        // Taken once per step and used by the first-challenge test below.
        const bool busy = challengeActiveBool || challengeRewardReady;
        if (challengeRewardReady) {
            Show(challengeCompleteUpperButtonObject, true);
        } else if (!challengeActiveBool && Stats::zoosSold > 1) {
            // Worked out anew at each step, so a changed finish time takes effect at the next one.
            // A challenge finished on Monday at noon makes the next available just after noon on
            // Thursday.
            nextChallengeAvailableTime = lastChallengeFinishedTime.AddHours(kHoursBetweenChallenges);
            timespanUntilNextChallengeAvailable = nextChallengeAvailableTime - now;
            if (now > nextChallengeAvailableTime) Show(challengeStartUpperButtonObject, true);
        }
        // With exactly one sale the branch above does not apply, and the zoo value decides instead
        // of a waiting time. The value is the one last calculated elsewhere; this loop does not
        // refresh it.
        if (!busy && Stats::zoosSold == 1 && Stats::totalZooValue >= kFirstChallengeZooValue)
            Show(challengeStartUpperButtonObject, true);
        // Chosen again at each step: opening the statistics shortens the next wait to 2 seconds,
        // but not one already under way.
        timer2 = platform::Wait(UIManager::statsOpen ? 2.0f : 5.0f);
        co_await timer2;
    }
}
