// Claiming a challenge's reward, the badge award that follows, the badge grid and the badge
// markers on the animal summary.
#include <algorithm>
#include <string>

#include "achievements/Achievements.h"
#include "interface/AudioUnit.h"
#include "interface/UIManager.h"
#include "platform/NumberText.h"
#include "platform/Random.h"
#include "platform/SceneHelpers.h"
#include "progression/Boosts.h"
#include "progression/Challenge.h"
#include "simulation/Money.h"
#include "simulation/Stats.h"

using platform::Show;
using platform::Write;

namespace {

// A null square is skipped, so a grid slot with no image costs nothing but its colour.
void Paint(platform::Image* square, const platform::Color& c) {
    if (square) square->SetColor(c);
}

// The second line counts down the badges still to be revealed: AwardMessage(5, 3) ends in "3/5".
std::string AwardMessage(int earned, int left) {
    return "You earned " + std::to_string(earned) + " badges\n" + std::to_string(left) + "/" + std::to_string(earned);
}

}  // namespace

// Pays the fossils at once and leaves the badges to BadgeAssign. fossilRewardCount and
// currentChallengeTier are used as they stand, so they must already hold the finished challenge's
// result.
void Challenge::RewardCollect() {
    Money::prestigePoints += fossilRewardCount;
    money->PrestigePointUpdate();
    challengeRewardReady = false;
    Show(challengeCompleteUpperButtonObject, false);
    challengesCompleted += 1;
    // The best tier only rises: a best of 7 stays 7 after a challenge that ended in tier 4.
    bestChallengeTier = std::max(bestChallengeTier, currentChallengeTier);
    Write(progressTimeRemainingText, "Times Up!");
    uiManager->ChallengeProgressPanelClose();
    uiManager->ChallengeBadgePanelOpen();
    // Started after the badge panel opens, because the routine writes its messages and numbers
    // onto that panel.
    StartRoutine("BadgeAssign");
    lastChallengeFinishedTime = platform::DateTime::Now();
}

// Draws one species per badge, with repeats possible, so a species can gain several badges in one
// award. Each draw is counted in animalBadges and also kept in badgePickInt, which lets
// BadgeAssign replay the draws in the same order.
void Challenge::BadgesPick() {
    const int unlocked = stats->animalsUnlockedOnce;
    // The list grows but does not shrink. After a smaller award the tail still holds older picks,
    // so readers must stop at badgeRewardCount and not at the list's size.
    if (static_cast<int>(badgePickInt.size()) < badgeRewardCount)
        badgePickInt.resize(static_cast<std::size_t>(badgeRewardCount), 0);
    for (int i = 0; i < badgeRewardCount; ++i) {
        const int n = platform::Random::Range(0, unlocked);
        badgePickInt[static_cast<std::size_t>(i)] = n;
        animalBadges[static_cast<std::size_t>(n)] += 1;
    }
}

// Awards all the badges first, then reveals them one by one. badgeNumberShown starts from the old
// counts and catches up with animalBadges: a species with 2 badges that is drawn twice shows 3,
// then 4, while its real count is 4 from the start.
platform::Routine Challenge::BadgeAssign() {
    // A local copy keeps the loop and the message steady across the waits, even if the member
    // changes meanwhile.
    const int n = badgeRewardCount;
    const int unlocked = std::min(stats->animalsUnlockedOnce, 40);
    // This copy must come before BadgesPick. Taken afterwards it would already include the new
    // badges, and the reveal would count them twice.
    for (int k = 0; k < unlocked; ++k) badgeNumberShown[static_cast<std::size_t>(k)] = animalBadges[static_cast<std::size_t>(k)];
    BadgesPick();
    // Called after the pick so that it runs with the new badge counts in place.
    boosts->MatingSpeedCalc();
    Show(badgePanelDescriptionTextObject, false);
    Show(badgePanelRewardTextObject, true);
    if (n == 0) {
        Write(badgePanelRewardText, "You didn't earn any badges this challenge");
        co_await platform::Wait(4.0f);
    } else {
        Write(badgePanelRewardText, AwardMessage(n, n));
        co_await platform::Wait(1.5f);
        for (int i = 0; i < n; ++i) {
            const std::size_t s = static_cast<std::size_t>(badgePickInt[static_cast<std::size_t>(i)]);
            Show(badgePanelBadgeNumberObject[s], true);
            badgeNumberShown[s] += 1;
            Write(badgePanelBadgeNumberText[s], std::to_string(badgeNumberShown[s]));
            Paint(badgeSquareImage[s], badgeSquareHighlightColor);
            if (audioUnit) audioUnit->playClip7();
            // With n = 3 the message runs 3/3, 2/3, 1/3, 0/3, and the whole reveal takes 1.5 + 3 *
            // 1.2 + 0.5 = 5.6 seconds.
            Write(badgePanelRewardText, AwardMessage(n, n - i - 1));
            co_await platform::Wait(1.2f);
            Paint(badgeSquareImage[s], badgeSquareActiveColor);
        }
        co_await platform::Wait(0.5f);
    }
    Show(badgePanelDescriptionTextObject, true);
    Show(badgePanelRewardTextObject, false);
}

// Redraws the whole grid from animalBadges and puts the panel back to its resting text. A locked
// species gets the unknown picture and no number, whatever its badge count.
void Challenge::BadgeUIUpdate() {
    Show(badgePanelDescriptionTextObject, true);
    Show(badgePanelRewardTextObject, false);
    for (std::size_t k = 0; k < 40; ++k) {
        const bool unlocked = stats->animalUnlockedOnce[k];
        const bool badged = unlocked && animalBadges[k] >= 1;
        if (platform::Image* picture = badgePanelAnimalImage[k])
            picture->sprite = unlocked ? boosts->animalSprite[k] : achievements->unknownAchievementSprite;
        Show(badgePanelBadgeNumberObject[k], badged);
        if (badged) Write(badgePanelBadgeNumberText[k], std::to_string(animalBadges[k]));
        Paint(badgeSquareImage[k], badged ? badgeSquareActiveColor : badgeSquareInactiveColor);
    }
}

void Challenge::AnimalSummaryBadgeUpdate() {
    // The cap of 40 keeps the index inside the species lists even if speciesOwned is larger.
    for (int k = 0; k < Stats::speciesOwned && k < 40; ++k) {
        const std::size_t s = static_cast<std::size_t>(k);
        if (animalBadges[s] < 1) continue;
        Show(animalSummaryBadgeObject[s], true);
        // The benefit is a fraction, so 0.25 is written as "+25%".
        Write(animalSummaryBadgeText[s], "+" + platform::NumberText::Format(animalBadgeBenefit[s] * 100.0f, "f0") + "%");
    }
}
