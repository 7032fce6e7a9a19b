/*
 * Ties the video service to the game's rewards: Awake registers the callbacks, ShowRewardedAd asks
 * for a video, and the outcome comes back later through the rewarded or the show-failed callback.
 */
#include "persistence/RewardedAds.h"

#include "platform/Log.h"
#include "platform/RewardedVideo.h"
#include "platform/Settings.h"
#include "progression/Boosts.h"
#include "progression/Events.h"
#include "simulation/Stats.h"

void RewardedAds::Awake() {
    if (!service) return;
    service->Init(platform::Settings::Get("rewardedVideo.appKey"), {platform::RewardedVideo::kRewardedVideoUnit});
    service->ValidateIntegration();
    // Opened, closed, availability, started and ended change nothing in the game.
    service->onOpened = [] {};
    service->onClosed = [] {};
    service->onAvailabilityChanged = [](bool) {};
    service->onStarted = [] {};
    service->onEnded = [] {};
    // Both lambdas hold a bare this, so the component must outlive the service's use of them.
    service->onRewarded = [this](const std::string& placement) { RewardedVideoAdRewardedEvent(placement); };
    service->onShowFailed = [this](const std::string& error) { RewardedVideoAdShowFailedEvent(error); };
}

void RewardedAds::OnApplicationPause(bool paused) {
    if (service) service->SetPaused(paused);
}

void RewardedAds::ShowRewardedAd() {
    if (service) service->ShowRewardedVideo(kPlacement);
    platform::Log::Info("Show Ad");
}

void RewardedAds::RewardedVideoAdRewardedEvent(const std::string& /*placement*/) {
    // A waiting ad gift comes before the boost, so one video pays one reward at most; the
    // placement plays no part.
    if (events && events->freeGiftAd) {
        events->freeGiftAdSignChange();
    } else if (boosts) {
        boosts->MatingBoost();
    }
    // Counted even when neither branch had anything to pay.
    Stats::adsCompleted += 1;
}

void RewardedAds::RewardedVideoAdShowFailedEvent(const std::string& error) {
    if (noInternetPanel) {
        noInternetPanel->SetActive(true);
        noInternetPanel->SetAsLastSibling();
    }
    platform::Log::Warning("Video Ad Failed To Load = " + error);
}
