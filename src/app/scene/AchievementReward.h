#pragma once
// The gem reward of every ten achievements: the reward button with its "Rewards: " caption on the
// achievements panel, which fills the reward popup and slides it in, and the popup's contents (the
// gems it pays and its claim button, which pays and slides the popup away).
#include "app/scene/PanelKit.h"
#include "app/scene/ViewReferences.h"
#include "platform/Button.h"
#include "platform/ScreenObject.h"
#include "platform/Text.h"

class Achievements;
class UIManager;

namespace app {

struct AchievementRewardView {
    platform::Button* rewardButton = nullptr;  // on the achievements panel
    platform::Text* rewardCaption = nullptr;
    platform::ScreenObject* gemIcon = nullptr;  // on the popup
    platform::Text* valueText = nullptr;
    platform::Button* claimButton = nullptr;

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        visit("rewardButton", rewardButton);
        visit("rewardCaption", rewardCaption);
        visit("gemIcon", gemIcon);
        visit("valueText", valueText);
        visit("claimButton", claimButton);
    }
};

// `achievementsPanel` and `rewardPopup` are the roots the bottom panels and the gift panels made.
AchievementRewardView BuildAchievementReward(const PanelView& achievementsPanel, const PanelView& rewardPopup,
                                             Achievements& achievements, UIManager& uiManager);

}  // namespace app
