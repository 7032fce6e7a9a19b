// The settings' own switches and links: the players' forum, the battery saver's frame rate, and
// the beta-tester reward with its request for a rating.
#include "persistence/SaveLoad.h"

#include "interface/AudioUnit.h"
#include "interface/Help.h"
#include "platform/SceneHelpers.h"
#include "platform/Settings.h"
#include "platform/System.h"
#include "simulation/Money.h"

using platform::Show;

void SaveLoad::RedditLink() { platform::System::OpenUrl(platform::Settings::Get("link.playersForum")); }

void SaveLoad::ChangeFrameRate() {
    batterySaver = !batterySaver;
    platform::System::SetTargetFrameRate(batterySaver ? 30 : 60);
    Show(batterySaverToggle, batterySaver);
}

platform::Routine SaveLoad::BetaRewardDelay() {
    co_await platform::Wait(2.0f);
    Show(betaRewardPanel, true);
}

void SaveLoad::BetaRewardClaim() {
    // The reward is the tester's once, however often its panel is shown: a second claim only
    // closes it.
    if (betaRewardClaimedBool) {
        Show(betaRewardPanel, false);
        return;
    }
    if (audioUnit) audioUnit->playClip6();
    Money::science += 50;
    if (money) money->GemUpdate();
    Show(betaRewardPanel, false);
    betaRewardClaimedBool = true;
    Show(betaRatePanel, true);
}

void SaveLoad::BetaReviewFunction() {
    platform::System::OpenUrl("market://details?id=" + platform::Settings::Get("store.packageName"));
    if (help) help->userRated = true;
    Show(betaRatePanel, false);
}
