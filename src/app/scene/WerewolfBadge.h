#pragma once
// The Werewolf's night-bonus badge on the top bar, after the cash figure: a moon with
// the breeding factor in force, shown while the bonus is; a tap shows what it does in a bubble
// below it, and a tap on the bubble hides it.
#include "app/scene/ViewReferences.h"
#include "platform/Button.h"
#include "platform/ScreenObject.h"

class RareAnimals;

namespace app {

struct WerewolfBadgeView {
    platform::ScreenObject* badge = nullptr;
    platform::Button* badgeButton = nullptr;
    platform::ScreenObject* toolTip = nullptr;
    platform::Button* toolTipButton = nullptr;

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        visit("badge", badge);
        visit("badgeButton", badgeButton);
        visit("toolTip", toolTip);
        visit("toolTipButton", toolTipButton);
    }
};

WerewolfBadgeView BuildWerewolfBadge(platform::ScreenObject& root, RareAnimals& rareAnimals);

}  // namespace app
