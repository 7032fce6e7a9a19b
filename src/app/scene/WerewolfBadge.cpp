#include "app/scene/WerewolfBadge.h"

#include "app/scene/Drawing.h"
#include "progression/RareAnimals.h"

namespace app {

using platform::ScreenObject;
using platform::Text;

WerewolfBadgeView BuildWerewolfBadge(ScreenObject& root, RareAnimals& ra) {
    WerewolfBadgeView v;
    // Over the top bar (at 900), between the cash figure and the achievement-reward icon (at 115).
    v.badge = Box(&root, "WerewolfBonus", {20.0f, 900.0f}, {130.0f, 110.0f}, {1.0f, 1.0f, 1.0f, 0.0f});
    v.badgeButton = v.badge->AddButton();
    Icon(v.badge, "Moon", {0.0f, 22.0f}, {50.0f, 50.0f}, "emoji:🌕");
    ra.werewolfBonusText =
        Label(v.badge, "Factor", {0.0f, -30.0f}, {130.0f, 40.0f}, "", 20.0f, Text::Align::Center, kWhite);
    // The bubble hangs below the badge, over the speed bar.
    v.toolTip = Box(v.badge, "ToolTip", {120.0f, -110.0f}, {440.0f, 90.0f}, kDark);
    v.toolTipButton = v.toolTip->AddButton();
    ra.werewolfBonusToolTipText =
        Label(v.toolTip, "Text", {0.0f, 0.0f}, {420.0f, 84.0f}, "", 26.0f, Text::Align::Center, kWhite);
    v.toolTip->SetActive(false);
    v.badgeButton->AddListener([r = &ra] { r->WerewolfToolTipText(); });
    v.badgeButton->AddListener([t = v.toolTip] { t->SetActive(true); });
    v.toolTipButton->AddListener([t = v.toolTip] { t->SetActive(false); });
    ra.werewolfBonusObject = v.badge;
    v.badge->SetActive(false);
    return v;
}

}  // namespace app
