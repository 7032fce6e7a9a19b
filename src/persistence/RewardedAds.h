#pragma once
// Rewarded videos: a video the player chooses to watch pays its reward once watched to the end,
// the ad gift becoming collectable when the gift asked for it, else the hour of the breeding boost.
// The service is set up at creation and told of every pause and resume; a video that cannot be
// shown brings up the no-internet panel.
#include <string>

#include "platform/Component.h"
#include "platform/ScreenObject.h"

namespace platform {
class RewardedVideo;
}
class Boosts;
class Events;

class RewardedAds : public platform::Component {
public:
    platform::ScreenObject* noInternetPanel = nullptr;
    Boosts* boosts = nullptr;
    Events* events = nullptr;
#define CLASS_FIELDS_LIST "persistence/RewardedAdsFields.inc"
#include "platform/ClassFields.inc"
    platform::ScreenObject* adEventsObject = nullptr;  // the service's event holder; not used
    // The rewarded-video service (the platform's).
    platform::RewardedVideo* service = nullptr;

    static constexpr const char* kPlacement = "DefaultRewardedVideo";

    // Sets the service up with the application key and the rewarded-video unit, and registers
    // its callbacks.
    void Awake() override;
    void OnApplicationPause(bool paused) override;

    void ShowRewardedAd();
    void RewardedVideoAdRewardedEvent(const std::string& placement);
    void RewardedVideoAdShowFailedEvent(const std::string& error);
};
