// The unlock toast: the banner over the zoo that shows the last achievement unlocked (or a random
// event's news) for 5 s once the mascot is silent, and its dismiss control.
#include "achievements/Achievements.h"
#include "interface/Help.h"

namespace {

constexpr const char* kHidden = "IsHidden";

}  // namespace

platform::Routine Achievements::AchievementDisplay() {
    // The mascot's message has the screen first; the toast only waits, it never takes the lock.
    while (Help::helpActive) co_await achievementRefreshTime3;
    if (achievementDisplayPanel) {
        achievementDisplayPanel->SetActive(true);
        achievementDisplayPanel->SetAsLastSibling();
    }
    if (achievementDisplay) achievementDisplay->SetBool(kHidden, false);
    co_await achievementRefreshTime;
    // Toasts started later share the banner: the first to end slides it out for all of them.
    if (achievementDisplay) achievementDisplay->SetBool(kHidden, true);
    co_await achievementRefreshTime3;
    if (achievementDisplayPanel) achievementDisplayPanel->SetActive(false);
}

void Achievements::AchievementDisplayStopBegin() { StartRoutine("AchievementDisplayStop"); }

platform::Routine Achievements::AchievementDisplayStop() {
    // Only the toasts of this component: a random event's toast, run by Events, goes on.
    StopRoutine("AchievementDisplay");
    if (achievementDisplay) achievementDisplay->SetBool(kHidden, true);
    co_await achievementRefreshTime3;
    if (achievementDisplayPanel) achievementDisplayPanel->SetActive(false);
}
