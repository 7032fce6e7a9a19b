// The challenge progress panel: the tiers reached and next, the time left and the zoo value.
#include <string>

#include "interface/UIManager.h"
#include "platform/SceneHelpers.h"
#include "platform/TimeSpan.h"
#include "progression/Challenge.h"
#include "simulation/NumberConverter.h"
#include "simulation/Stats.h"

using platform::Show;
using platform::Write;

void Challenge::ChallengeProgressPanelUpdateStart() {
    StartRoutineOnce("ChallengeProgressPanelUpdateFunction");
    CalculateChallengeReward();
    Write(currentTierZooValueText, currentTierZooValueString);
    Write(nextTierZooValueText, nextTierZooValueString);
    Write(currentTierFossils, std::to_string(fossilRewardCount));
    Write(nextTierFossils, std::to_string(nextTierFossilsReward));
    Write(currentTierBadges, std::to_string(badgeRewardCount));
    Write(nextTierBadges, std::to_string(nextTierBadgeReward));
    Show(challengeRewardClaimButtonObject, challengeRewardReady);
    Show(endChallengeEarlyButtonObject, !challengeRewardReady);
}

void Challenge::ChallengeProgressPanelUpdateStop() { StopRoutine("ChallengeProgressPanelUpdateFunction"); }

// The time left and the zoo value take turns, a second apart; once time is up the value follows
// at once.
platform::Routine Challenge::ChallengeProgressPanelUpdateFunction() {
    for (;;) {
        challengeTimeRemaining = challengeEndTime - platform::DateTime::Now();
        if (challengeTimeRemaining <= platform::TimeSpan::Zero() || challengeRewardReady) {
            Write(progressTimeRemainingText, "Times Up!");
        } else {
            Write(progressTimeRemainingText, challengeTimeRemaining.ToTimeOfDayString());
            co_await timer;
        }
        Write(progressCurrentZooValueText,
              "$ " + NumberConverter::Instance()->GetNumberIntoString(Stats::totalZooValue, false, false));
        co_await timer;
    }
}
