// Rewarded videos through the local stand-in: a video watched to its end pays exactly one reward
// (the ad gift when the gift asked for it, else the breeding boost's hour) and counts one completed
// ad; a video closed early pays nothing; a video that cannot be shown brings the no-internet panel
// to the front; the pause state reaches the service.
#include <gtest/gtest.h>

#include "interface/UIManager.h"
#include "persistence/RewardedAds.h"
#include "platform/Log.h"
#include "platform/RewardedVideo.h"
#include "platform/System.h"
#include "progression/BoostsSupport.h"
#include "progression/Boosts.h"
#include "progression/Events.h"
#include "progression/GiftsSupport.h"
#include "simulation/Stats.h"
#include "support/GameFixture.h"

using testing_support::GameFixture;

namespace {

// A thin view over one fixture's game that the tests below share. Each accessor goes through the
// scene again on every call and stores nothing but the reference, so a Video must not outlive its
// GameFixture. Watch covers the usual sequence after a request: one frame to start the video, then
// the given time.
struct Video {
    GameFixture& game;
    platform::RewardedVideo& service() { return *game.scene().rewardedVideo.service; }
    RewardedAds& ads() { return *game.scene().rewardedVideo.ads; }
    Boosts& boosts() { return *game.scene().boosts; }
    Events& events() { return *game.scene().events; }
    bool PlayerShown() { return game.scene().rewardedVideo.player->ActiveInHierarchy(); }
    bool NoInternetShown() { return game.scene().rewardedVideo.noInternetPanel->ActiveInHierarchy(); }
    // The player watches the video `seconds` after it has started.
    void Watch(double seconds) {
        game.Frames(1);  // the video starts on the frame after the request
        game.Advance(seconds);
    }
};

}  // namespace

TEST(RewardedVideo, WatchedToItsEndPaysOneRewardForTheGiftOrTheBoostAsked) {
    struct Case {
        const char* why;
        bool forTheGift;
    };
    const Case cases[] = {{"the breeding boost's video", false}, {"the ad gift's video", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Built inside the loop, so each case plays in a game of its own and the first case's
        // boost cannot satisfy the second case's checks.
        GameFixture game;
        // A fatal assertion inside a helper only returns from that helper; the wrapper makes it
        // end the test as well.
        ASSERT_NO_FATAL_FAILURE(gift_support::QuietZoo(game, 3));
        Video v{game};
        const int adsBefore = Stats::adsCompleted;
        // The gift makes its claim through two Events calls and then requests the video itself,
        // while the boost's single call also makes the request. The claim has to come first, as it
        // decides which reward the finished video pays.
        if (c.forTheGift) {
            v.events().freeGiftAdSignChangeBackToNormal();
            v.events().freeGiftAdBoolChange();
            v.ads().ShowRewardedAd();
        } else {
            v.boosts().BirthRateBoostStart();
        }
        EXPECT_TRUE(platform::Log::Contains("Show Ad"));
        // Stops about 1.5 s short of the end, which the countdown shows in whole seconds as 2. The
        // 1.6 s advance further down then carries the video just past its end.
        v.Watch(v.service().videoSeconds - 1.5f);
        EXPECT_TRUE(v.PlayerShown());
        EXPECT_EQ(game.scene().rewardedVideo.countdown->text, "Your reward in 2 s");
        EXPECT_EQ(Stats::adsCompleted, adsBefore) << "no reward before the end";
        game.Advance(1.6);
        EXPECT_FALSE(v.PlayerShown());
        EXPECT_EQ(Stats::adsCompleted, adsBefore + 1);
        EXPECT_EQ(v.boosts().MatingBoostTimed(), !c.forTheGift);
        // The gift may offer cash or gems, so either claim object counts; in the boost case both
        // must stay inactive.
        EXPECT_EQ(v.events().adCashClaim->activeSelf() || v.events().adGemClaim->activeSelf(), c.forTheGift);
        EXPECT_EQ(v.events().videoAdText->text, c.forTheGift ? "Collect Your Gift!" : "Watch a Video to Earn");
        game.Advance(30.0);
        EXPECT_EQ(Stats::adsCompleted, adsBefore + 1) << "one reward per video";
    }
}

TEST(RewardedVideo, ClosedBeforeItsEndPaysNothing) {
    GameFixture game;
    ASSERT_NO_FATAL_FAILURE(gift_support::QuietZoo(game, 3));
    Video v{game};
    const int adsBefore = Stats::adsCompleted;
    v.boosts().BirthRateBoostStart();
    v.Watch(5.0);
    ASSERT_TRUE(game.Press(game.scene().rewardedVideo.closeVideo));
    EXPECT_FALSE(v.PlayerShown());
    // Runs past the video's full length, so a countdown still going behind the closed player would
    // pay here and fail the next check.
    game.Advance(v.service().videoSeconds + 1.0);
    EXPECT_EQ(Stats::adsCompleted, adsBefore);
    EXPECT_FALSE(v.boosts().MatingBoostTimed());
    // The next video, watched through, pays.
    v.boosts().BirthRateBoostStart();
    v.Watch(v.service().videoSeconds + 0.1);
    EXPECT_EQ(Stats::adsCompleted, adsBefore + 1);
    EXPECT_TRUE(v.boosts().MatingBoostTimed());
}

TEST(RewardedVideo, TheBackKeyClosesAPlayingVideoUnpaidAndNothingBehindIt) {
    for (bool boostsOpen : {false, true}) {
        SCOPED_TRACE(boostsOpen ? "over the boosts panel" : "over no panel");
        GameFixture game;
        ASSERT_NO_FATAL_FAILURE(gift_support::QuietZoo(game, 3));
        if (boostsOpen) {
            ASSERT_NO_FATAL_FAILURE(boost_support::OpenBoosts(game));
        }
        Video v{game};
        const int adsBefore = Stats::adsCompleted;
        v.boosts().BirthRateBoostStart();
        v.Watch(5.0);
        // Fatal, because without a playing video the back key would go to the game and the checks
        // after it would mean nothing.
        ASSERT_TRUE(v.PlayerShown());
        game.PressBack();
        EXPECT_FALSE(v.PlayerShown());
        EXPECT_FALSE(platform::System::quitRequested) << "the video's screen took the back key";
        EXPECT_EQ(UIManager::boostsOpen, boostsOpen);
        game.Advance(v.service().videoSeconds + 1.0);
        EXPECT_EQ(Stats::adsCompleted, adsBefore);
        EXPECT_FALSE(v.boosts().MatingBoostTimed());
        // With the video gone, the back key reaches the game again.
        game.PressBack();
        EXPECT_FALSE(UIManager::boostsOpen);
        // The second press acts on whatever is open: with the boosts panel it closes the panel and
        // asks for no quit, with no panel it requests the quit.
        EXPECT_EQ(platform::System::quitRequested, !boostsOpen);
    }
}

TEST(RewardedVideo, AVideoThatCannotBeShownBringsTheNoInternetPanelToTheFront) {
    struct Case {
        const char* why;
        // A plain function pointer, so the lambdas in the table can capture nothing and reach the
        // game through the Video they are given.
        void (*setUp)(Video&);
        const char* error;
    };
    const Case cases[] = {
        {"no video available", [](Video& v) { v.service().available = false; }, "no video is available"},
        {"one already showing",
         [](Video& v) {
             // This first video gets its frame to start, so the request made in the loop below is
             // the one refused.
             v.ads().ShowRewardedAd();
             v.game.Frames(1);
         },
         "a video is already showing"},
        {"the service not initialised", [](Video& v) { v.service().Init("", {}); },
         "the rewarded-video service is not initialised"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GameFixture game;
        ASSERT_NO_FATAL_FAILURE(gift_support::QuietZoo(game, 3));
        Video v{game};
        c.setUp(v);
        const int adsBefore = Stats::adsCompleted;
        // Dropping earlier messages ties the log check below to this request alone.
        platform::Log::ClearRecent();
        v.ads().ShowRewardedAd();
        game.Frames(1);
        EXPECT_TRUE(v.NoInternetShown());
        const platform::ScreenObject* panel = game.scene().rewardedVideo.noInternetPanel;
        // The panel must be its parent's last child, the position that counts as the front.
        EXPECT_EQ(panel->parent()->children().back().get(), panel) << "in front of its siblings";
        EXPECT_TRUE(platform::Log::Contains(std::string("Video Ad Failed To Load = ") + c.error));
        game.Advance(v.service().videoSeconds + 1.0);
        // Only a video that was already playing may still pay its own reward.
        EXPECT_LE(Stats::adsCompleted, adsBefore + 1);
        ASSERT_TRUE(game.Press(game.scene().rewardedVideo.noInternetClose));
        EXPECT_FALSE(v.NoInternetShown());
    }
}

TEST(RewardedVideo, ThePauseStateReachesTheServiceAndHoldsTheCountdown) {
    GameFixture game;
    ASSERT_NO_FATAL_FAILURE(gift_support::QuietZoo(game, 3));
    Video v{game};
    const int adsBefore = Stats::adsCompleted;
    v.boosts().BirthRateBoostStart();
    v.Watch(2.0);
    const float left = v.service().secondsLeft();
    game.Pause();
    EXPECT_TRUE(v.service().paused());
    game.Advance(60.0);
    // Compared exactly: 60 s of paused time must not move the countdown at all.
    EXPECT_EQ(v.service().secondsLeft(), left);
    EXPECT_EQ(Stats::adsCompleted, adsBefore);
    game.Resume();
    EXPECT_FALSE(v.service().paused());
    // A second pause and resume shows that the service follows every change, not just the first.
    game.Pause();
    EXPECT_TRUE(v.service().paused());
    game.Resume();
    // Only the time left at the first pause is needed, plus 0.1 s to pass the end, so the video
    // continues where it stopped.
    game.Advance(left + 0.1);
    EXPECT_EQ(Stats::adsCompleted, adsBefore + 1);
}
