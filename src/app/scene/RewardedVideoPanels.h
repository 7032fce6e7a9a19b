#pragma once
// Rewarded videos on screen: the rewarded-video service with its stand-in player (a full-screen
// panel with the countdown to the reward and a close control that gives the reward up), the
// component that turns a watched video into its reward, and the no-internet panel shown when no
// video can be played. The ad gift's watch button also asks for a video.
#include <string>

#include "app/scene/GiftClaims.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/ScreenObject.h"
#include "platform/Text.h"

namespace platform {
class RewardedVideo;
}
class Boosts;
class Events;
class RewardedAds;

namespace app {

struct RewardedVideoView {
    platform::RewardedVideo* service = nullptr;
    RewardedAds* ads = nullptr;
    platform::ScreenObject* player = nullptr;  // the stand-in's panel
    platform::Text* countdown = nullptr;
    platform::Button* closeVideo = nullptr;
    platform::ScreenObject* noInternetPanel = nullptr;
    platform::Button* noInternetClose = nullptr;

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        visit("service", service);
        visit("ads", ads);
        visit("player", player);
        visit("countdown", countdown);
        visit("closeVideo", closeVideo);
        visit("noInternetPanel", noInternetPanel);
        visit("noInternetClose", noInternetClose);
    }
};

RewardedVideoView BuildRewardedVideo(platform::Engine& engine, platform::ScreenObject& root,
                                     const GiftClaimsView& giftClaims, Boosts& boosts, Events& events);

}  // namespace app
