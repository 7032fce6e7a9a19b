// The local outside services on an engine of their own: the rewarded-video stand-in's order of
// callbacks and its one reward per finished video, and the offerwall's balance file, its answers
// on a later frame, its content readiness and its spends.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Offerwall.h"
#include "platform/RewardedVideo.h"
#include "platform/TempDir.h"

using platform::Engine;
using platform::Offerwall;
using platform::RewardedVideo;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Frames are whole, so the time run is rounded up: 0.1 s takes 6 frames and 1 s takes 60. The 1e-9
// keeps a sum that rounding left a hair short from costing one more frame; zero or negative
// seconds run none.
void RunFor(Engine& engine, double seconds) {
    for (double t = 0.0; t < seconds - 1e-9; t += kFrame) engine.Frame(kFrame);
}

// A stand-in player that writes down every callback.
struct Player {
    Engine engine;
    // Needs engine declared above it, since members are initialised in declaration order.
    RewardedVideo* video = engine.Add<RewardedVideo>(nullptr);
    std::vector<std::string> calls;

    Player() {
        video->panel = engine.root().AddChild("Player");
        video->panel->SetActive(false);
        video->countdownText = video->panel->AddChild("Countdown")->AddText();
        video->onOpened = [this] { calls.push_back("opened"); };
        video->onClosed = [this] { calls.push_back("closed"); };
        video->onStarted = [this] { calls.push_back("started"); };
        video->onEnded = [this] { calls.push_back("ended"); };
        video->onAvailabilityChanged = [this](bool on) { calls.push_back(on ? "available" : "unavailable"); };
        video->onRewarded = [this](const std::string& p) { calls.push_back("rewarded " + p); };
        video->onShowFailed = [this](const std::string& e) { calls.push_back("failed: " + e); };
        // Runs after the callbacks are wired, so an event sent during start-up would land in calls
        // and fail the check for an empty list.
        engine.StartUp();
    }
};

}  // namespace

TEST(RewardedVideoService, CallbacksComeInOrderOnLaterFramesWithOneRewardPerFinishedVideo) {
    struct Case {
        const char* why;
        bool closeEarly;
        std::vector<std::string> calls;
    };
    // Closing early loses exactly two entries, ended and the reward; started, closed and available
    // still come.
    const Case cases[] = {
        {"watched to the end", false,
         {"opened", "unavailable", "started", "ended", "rewarded P", "closed", "available"}},
        {"closed early", true, {"opened", "unavailable", "started", "closed", "available"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Player p;
        ASSERT_TRUE(p.video->Init("5e1f03a7", {RewardedVideo::kRewardedVideoUnit}));
        EXPECT_TRUE(p.video->ValidateIntegration());
        p.video->ShowRewardedVideo("P");
        EXPECT_TRUE(p.calls.empty()) << "nothing before the next frame";
        RunFor(p.engine, 1.0);
        EXPECT_TRUE(p.video->panel->activeSelf());
        if (c.closeEarly) p.video->CloseVideo();
        // Long enough for the first video to finish; in the second case it gives a late ended or
        // reward time to appear if closing had not cancelled them.
        RunFor(p.engine, p.video->videoSeconds + 5.0);
        EXPECT_EQ(p.calls, c.calls);
        EXPECT_FALSE(p.video->panel->activeSelf());
        p.video->CloseVideo();  // nothing is showing: nothing happens
        EXPECT_EQ(p.calls, c.calls);
    }
}

TEST(RewardedVideoService, IsNotSetUpWithoutAKeyOrTheRewardedUnit) {
    struct Case {
        const char* why;
        std::string key;
        std::vector<std::string> units;
    };
    const Case cases[] = {{"no key", "", {RewardedVideo::kRewardedVideoUnit}}, {"no rewarded unit", "5e1f03a7", {"BANNER"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Player p;
        EXPECT_FALSE(p.video->Init(c.key, c.units));
        EXPECT_FALSE(p.video->ValidateIntegration());
        // The refusal arrives through onShowFailed alone: no opened comes first and availability
        // does not change.
        p.video->ShowRewardedVideo("P");
        RunFor(p.engine, 0.1);
        EXPECT_EQ(p.calls, std::vector<std::string>{"failed: the rewarded-video service is not initialised"});
    }
}

// The balance moves through 0, 15, 21, 1, INT_MAX - 2 and INT_MAX; later checks depend on the
// steps before them, so their order matters.
TEST(OfferwallService, KeepsTheBalanceInItsFileAndAnswersOnALaterFrame) {
    platform_tests::TempDir dir;
    platform::Files::SetDataFolder(dir.path());
    Engine engine;
    Offerwall* wall = engine.Add<Offerwall>(nullptr);
    engine.StartUp();
    wall->Connect("key", true);
    EXPECT_EQ(Offerwall::ReadBalance(), 0) << "no file: nothing earned yet";
    std::vector<int> answers;
    const int token = wall->AddBalanceResponseHandler([&answers](const std::string& currency, int balance) {
        EXPECT_EQ(currency, Offerwall::kCurrency);
        answers.push_back(balance);
    });
    ASSERT_TRUE(wall->CompleteOffer(1));
    EXPECT_EQ(Offerwall::ReadBalance(), wall->offers[1].units);
    const auto text = platform::Files::ReadText(dir / Offerwall::kBalanceFile);
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(text->find("\"balance\": 15"), std::string::npos) << *text;

    // Only marks a request; the handler runs in the next Frame and gets the balance as it stands
    // then, 21 rather than the 15 on file now.
    wall->GetCurrencyBalance();
    EXPECT_TRUE(wall->balanceRequestPending());
    EXPECT_TRUE(answers.empty());
    ASSERT_TRUE(Offerwall::WriteBalance(21));  // changed before the answer goes out
    engine.Frame(kFrame);
    EXPECT_EQ(answers, std::vector<int>{21});
    EXPECT_FALSE(wall->balanceRequestPending());

    EXPECT_FALSE(wall->SpendCurrency(22)) << "beyond the balance";
    EXPECT_TRUE(wall->SpendCurrency(20));
    EXPECT_EQ(Offerwall::ReadBalance(), 1);
    ASSERT_TRUE(Offerwall::WriteBalance(INT_MAX - 2));
    ASSERT_TRUE(wall->CompleteOffer(0));
    EXPECT_EQ(Offerwall::ReadBalance(), INT_MAX) << "the balance saturates";

    wall->RemoveBalanceResponseHandler(token);
    wall->GetCurrencyBalance();
    engine.Frame(kFrame);
    EXPECT_EQ(answers.size(), 1u) << "a removed handler hears nothing";
    wall->SetConnected(false);
    wall->GetCurrencyBalance();
    EXPECT_FALSE(wall->balanceRequestPending()) << "no request while not connected";
}

TEST(OfferwallService, ContentIsReadyAfterItsLoadTimeOnlyWhileConnected) {
    platform_tests::TempDir dir;
    platform::Files::SetDataFolder(dir.path());
    Engine engine;
    Offerwall* wall = engine.Add<Offerwall>(nullptr);
    wall->panel = engine.root().AddChild("Offers");
    wall->panel->SetActive(false);
    engine.StartUp();
    Offerwall::Placement* p = wall->CreatePlacement("Offer Wall");
    EXPECT_EQ(wall->CreatePlacement("Offer Wall"), p) << "one placement a name";
    wall->RequestContent(p);
    RunFor(engine, 1.0);
    EXPECT_FALSE(wall->IsContentReady(p)) << "not connected: it never comes";
    EXPECT_FALSE(wall->ShowContent(p));
    wall->Connect("key", true);
    // The request made while unconnected did not count, so a new one is needed and the load time
    // runs from here.
    wall->RequestContent(p);
    // Stops about 6 frames short of the load time, and the next run goes as far past it, so a
    // frame of rounding cannot decide either check.
    RunFor(engine, wall->contentSeconds - 0.1f);
    EXPECT_FALSE(wall->IsContentReady(p));
    RunFor(engine, 0.2);
    EXPECT_TRUE(wall->IsContentReady(p));
    EXPECT_TRUE(wall->ShowContent(p));
    EXPECT_TRUE(wall->panel->activeSelf());
    wall->CloseOfferwall();
    EXPECT_FALSE(wall->panel->activeSelf());
}
