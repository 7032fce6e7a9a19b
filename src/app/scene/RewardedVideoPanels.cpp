/*
 * Builds the rewarded-video screens and ties them to the two components that run them. The player
 * panel comes first, because the service is then given that panel and its countdown text. The ads
 * component next receives the no-internet panel, the boosts, the events and the service, and
 * boosts gets a pointer back to it. The gift's watch button also sends its request there, so
 * giftClaims must already hold that button. The links are raw pointers, so the objects behind them
 * must stay alive as long as they are used.
 */
#include "app/scene/RewardedVideoPanels.h"

#include "app/scene/Drawing.h"
#include "persistence/RewardedAds.h"
#include "platform/RewardedVideo.h"
#include "progression/Boosts.h"

namespace app {

using platform::ScreenObject;
using platform::Text;

namespace {

constexpr platform::Color kScreen{0.05f, 0.05f, 0.08f, 1.0f};

// The stand-in player: a dark screen with a picture, the countdown and the close control.
void BuildPlayer(ScreenObject& root, RewardedVideoView& v) {
    v.player = Box(&root, "RewardedVideoPlayer", {0.0f, 0.0f}, {1080.0f, 1920.0f}, kScreen);
    Label(v.player, "Heading", {0.0f, 600.0f}, {1000.0f, 90.0f}, "Rewarded Video", 64.0f, Text::Align::Center,
          kWhite);
    Icon(v.player, "Picture", {0.0f, 150.0f}, {420.0f, 420.0f}, "emoji:🎬");
    Label(v.player, "Line", {0.0f, -170.0f}, {1000.0f, 70.0f}, "Watch to the end to earn your reward", 40.0f,
          Text::Align::Center, kWhite);
    // Starts empty; the service gets this label as its countdownText.
    v.countdown = Label(v.player, "Countdown", {0.0f, -300.0f}, {1000.0f, 90.0f}, "", 56.0f, Text::Align::Center,
                        kWhite);
    v.closeVideo = MakeButton(v.player, "Close", {0.0f, -600.0f}, {420.0f, 120.0f}, "Close (no reward)", kRed, 38.0f);
    v.player->SetActive(false);
}

}  // namespace

RewardedVideoView BuildRewardedVideo(platform::Engine& engine, ScreenObject& root, const GiftClaimsView& giftClaims,
                                     Boosts& boosts, Events& events) {
    RewardedVideoView v;
    ScreenObject* services = root.AddChild("RewardedVideoService");
    v.service = engine.Add<platform::RewardedVideo>(services);
    BuildPlayer(root, v);
    v.service->panel = v.player;
    v.service->countdownText = v.countdown;
    // The listener copies the service pointer. It must not refer to v, which is a local of this
    // builder.
    v.closeVideo->AddListener([s = v.service] { s->CloseVideo(); });

    v.noInternetPanel = MessagePanel(&root, "NoInternetPanel", "No video can be shown right now.\nPlease try again later.");
    v.noInternetClose = MessageButton(v.noInternetPanel, "Close", "Close", -150.0f);
    v.noInternetClose->AddListener([p = v.noInternetPanel] { p->SetActive(false); });

    v.ads = engine.Add<RewardedAds>(services);
    v.ads->noInternetPanel = v.noInternetPanel;
    v.ads->boosts = &boosts;
    v.ads->events = &events;
    v.ads->service = v.service;
    boosts.ads = v.ads;
    // The ad gift's watch button asks for its video after it has marked the gift as the reward.
    giftClaims.adWatchYes->AddListener([ads = v.ads] { ads->ShowRewardedAd(); });
    return v;
}

}  // namespace app
