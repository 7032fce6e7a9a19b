#pragma once
// What the achievements show: the pictures of every achievement slot, the unlock toast over the
// top of the zoo (hidden until an achievement shows; a tap dismisses it) and, on the top bar, the
// marker that a gem reward is waiting.
#include "app/scene/TopBar.h"
#include "app/scene/ViewReferences.h"
#include "platform/Button.h"
#include "platform/ScreenObject.h"
#include "platform/Text.h"

class Achievements;

namespace app {

struct AchievementDisplayView {
    platform::ScreenObject* toast = nullptr;
    platform::ScreenObject* image = nullptr;
    platform::Text* title = nullptr;
    platform::Text* description = nullptr;
    platform::Button* dismissButton = nullptr;  // the whole banner
    platform::ScreenObject* rewardIcon = nullptr;  // on the top bar

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        visit("toast", toast);
        visit("image", image);
        visit("title", title);
        visit("description", description);
        visit("dismissButton", dismissButton);
        visit("rewardIcon", rewardIcon);
    }
};

AchievementDisplayView BuildAchievementDisplay(platform::ScreenObject& root, const TopBarView& topBar,
                                               Achievements& achievements);

}  // namespace app
