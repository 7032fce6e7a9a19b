// The gem rewards: one waits for every ten achievements; the n-th claimed pays min(n + 2, 10) gems.
#include <algorithm>
#include <string>

#include "achievements/Achievements.h"
#include "simulation/Money.h"

void Achievements::RewardCountUpdate() {
    rewardAvailableCount = achievementCount / 10 - rewardsClaimed;
    // The marker and the reward button follow every recount, so neither outlives the last reward.
    const bool waiting = rewardAvailableCount >= 1;
    if (achievementAvailableIcon) achievementAvailableIcon->SetActive(waiting);
    if (achievementRewardButtonDisplay)
        achievementRewardButtonDisplay->text = "Rewards: " + std::to_string(rewardAvailableCount);
    if (rewardButton) rewardButton->interactable = waiting;
}

void Achievements::AchievementRewardSetup() {
    achievementRewardValue = std::min(rewardsClaimed + 3, 10);
    if (achievementRewardPopupTextDisplay)
        achievementRewardPopupTextDisplay->text = " x " + std::to_string(achievementRewardValue);
}

void Achievements::AchievementRewardClaim() {
    // The popup can still be tapped after its reward is paid (a second tap before it slides away):
    // it pays only while a reward waits, and each reward its own gems.
    if (rewardAvailableCount <= 0) return;
    AchievementRewardSetup();
    Money::science += achievementRewardValue;
    if (money) money->GemUpdate();
    rewardsClaimed += 1;
    RewardCountUpdate();
}
