/*
 * Links two panels through Achievements: a button on the achievements panel opens the reward
 * popup, and the popup's Claim button closes it. Both listeners hold references to the
 * Achievements and UIManager objects, which must therefore outlive the buttons.
 */
#include "app/scene/AchievementReward.h"

#include "achievements/Achievements.h"
#include "app/scene/Drawing.h"
#include "interface/UIManager.h"

namespace app {

using platform::Text;

AchievementRewardView BuildAchievementReward(const PanelView& achievementsPanel, const PanelView& rewardPopup,
                                             Achievements& a, UIManager& ui) {
    AchievementRewardView v;
    // At the foot of the achievements panel, below its tabs; no reward waits at the start.
    v.rewardButton = MakeButton(achievementsPanel.panel, "RewardButton", {0.0f, -670.0f}, {460.0f, 100.0f},
                                "Rewards: 0", kGreen, 40.0f);
    // The child is looked up by name and used without a check, so MakeButton must keep calling its
    // text child "Caption".
    v.rewardCaption = v.rewardButton->owner()->Find("Caption")->text();
    v.rewardButton->interactable = false;
    // Setup runs before the popup is brought in, so its contents are prepared by the time it
    // shows.
    v.rewardButton->AddListener([&a, &ui] {
        a.AchievementRewardSetup();
        ui.panelIsHiddenFalse14();
    });
    a.rewardButton = v.rewardButton;
    a.achievementRewardButtonDisplay = v.rewardCaption;

    v.gemIcon = Icon(rewardPopup.panel, "Gems", {-90.0f, 30.0f}, {150.0f, 150.0f}, "emoji:💎")->owner();
    v.valueText = Label(rewardPopup.panel, "Value", {90.0f, 30.0f}, {220.0f, 120.0f}, "", 64.0f, Text::Align::Left);
    a.achievementRewardPopupTextDisplay = v.valueText;
    v.claimButton = MakeButton(rewardPopup.panel, "Claim", {0.0f, -220.0f}, {360.0f, 110.0f}, "Claim", kGreen, 44.0f);
    v.claimButton->AddListener([&a, &ui] {
        a.AchievementRewardClaim();
        ui.panelIsHiddenTrue14();
    });
    return v;
}

}  // namespace app
