/*
 * Shows the tooltip at once, then starts a routine by its registered name that waits 3 s and hides
 * the tooltip again.
 */
#include "achievements/AchievementToolTips.h"

#include "platform/SceneHelpers.h"

AchievementToolTips::AchievementToolTips() {
    RegisterRoutine("ToolTipTimer", [this] { return ToolTipTimer(); });
}

void AchievementToolTips::ToolTipActivate() {
    platform::Show(toolTip, true);
    StartRoutine("ToolTipTimer");
}

platform::Routine AchievementToolTips::ToolTipTimer() {
    const platform::Wait shown{3.0f};
    co_await shown;
    platform::Show(toolTip, false);
}
