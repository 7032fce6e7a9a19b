// The storylines through a quit and the next launch: an act goes on from its first text, the wait
// from the saved time, the apocalypse with its bananas and only the remarks not yet shown, and the
// introduction from the egg until it has hatched.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "interface/StorySupport.h"
#include "progression/Events.h"
#include "simulation/Stats.h"

using story_support::StoryZoo;
using testing_support::FixtureOptions;
using testing_support::TempFolder;

namespace {

// A zoo played to some point of the story and quit (which saves); the next launch at the moment
// of the quit.
class Relaunch {
public:
    // The first zoo is local to the constructor, so it has quit and is destroyed before Launch
    // builds the second one on the same folder.
    explicit Relaunch(const std::function<void(StoryZoo&)>& playTo) {
        StoryZoo z(FixtureOptions{.dataDir = dir_.path()});
        z.OpenRichZoo();
        z.BuyRobotMonkey();
        playTo(z);
        // A failed ASSERT inside playTo leaves only that function, so the failure is looked up
        // here to avoid saving a half-played zoo. Tests check again before Launch, because the
        // quit time has not been set in that case.
        if (::testing::Test::HasFatalFailure()) return;
        // Copied before the quit, for comparison with what the next launch loads. It is the
        // beginning of the apocalypse only if playTo got that far; after act 1 alone the same
        // field holds the start of the wait.
        apocalypseBegan_ = z.help.roboMonkeyTime1;
        quitUtc_ = platform::DateTime::Now().ToUniversalTime();
        z.game.Quit();
    }
    std::unique_ptr<StoryZoo> Launch() {
        auto z = std::make_unique<StoryZoo>(FixtureOptions{.startUp = false, .dataDir = dir_.path()});
        // The fixture is built with startUp off so that the clock can be set to the moment of the
        // quit first. Starting up before that would have the saved times compared with a different
        // now.
        z->game.clock().SetNowUtc(quitUtc_);
        z->game.StartUp();
        z->game.scene().events->EventStopper();
        return z;
    }
    platform::DateTime roboMonkeyTime1() const { return apocalypseBegan_; }

private:
    // Both zoos use this folder, so the Relaunch must outlive the zoo it launches. The tests
    // declare it first, and locals are destroyed in reverse order.
    TempFolder dir_;
    platform::DateTime apocalypseBegan_;
    platform::DateTime quitUtc_;
};

// The OK moves act 1 on to its second text, so a greeting after the launch proves that the act
// started over instead of resuming where it was.
const auto kAct1 = [](StoryZoo& z) {
    ASSERT_TRUE(z.RunUntilText("Greetings Zookeeper", 6.0));
    ASSERT_TRUE(z.PressStoryOk());
};
const auto kApocalypse = [](StoryZoo& z) {
    z.PlayAct1();
    z.PlayAct2();
};

}  // namespace

TEST(StorySave, AnActClosedMidwayStartsAgainFromItsFirstText) {
    struct Case {
        const char* why;
        std::function<void(StoryZoo&)> playTo;
        const char* firstText;
        double after;  // seconds after the launch
    };
    // The delays count from the launch. Act 1 waits its 5 s and act 3 its 3 s as after a purchase;
    // act 2 needs 3 s to the first look, whose two minutes are already over, and 1 s more to the
    // text.
    const Case cases[] = {
        {"act 1", kAct1, "Greetings Zookeeper", 5.0},
        {"act 2, in the takeover",
         [](StoryZoo& z) {
             z.PlayAct1();
             ASSERT_TRUE(z.RunUntilText("ZOE!!!", 160.0));
             ASSERT_TRUE(z.PressStoryOk());
             ASSERT_TRUE(z.PressStoryOk());
         },
         "ZOE!!!", 3.0 + 1.0},
        {"act 3",
         [](StoryZoo& z) {
             kApocalypse(z);
             z.BuyChip();
             ASSERT_TRUE(z.RunUntilText("You say this chip", 4.0));
             ASSERT_TRUE(z.PressStoryOk());
         },
         "You say this chip", 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Relaunch saved(c.playTo);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        auto z = saved.Launch();
        const double launched = z->Now();
        ASSERT_TRUE(z->RunUntilText(c.firstText, c.after + 0.1));
        EXPECT_NEAR(z->Now() - launched, c.after, 0.05);
        EXPECT_TRUE(z->RoboMonkeyShown());
        EXPECT_TRUE(Help::helpActive);
        // A visible first text is not enough: the press succeeds only if an OK button came back
        // with it.
        EXPECT_TRUE(z->PressStoryOk()) << "the dialogue goes on";
    }
}

// Closed 60 s into the two-minute wait: the act begins at the first look after the saved time
// plus two minutes.
TEST(StorySave, TheWaitGoesOnFromTheSavedTime) {
    Relaunch saved([](StoryZoo& z) {
        // PlayAct1 stops at the last OK, a second before the act ends and the wait's start is
        // stored, so 61 s here leaves 60 s of the wait behind.
        z.PlayAct1();
        z.game.Advance(61.0);
    });
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    auto z = saved.Launch();
    EXPECT_TRUE(z->help.roboMonkeyTimerActive1);
    const double launched = z->Now();
    // 58 s on top of the 60 before the quit makes 118, still short of two minutes, so no look so
    // far may start the act.
    z->game.Advance(58.0);
    EXPECT_FALSE(z->help.roboMonkeyPart2);
    ASSERT_TRUE(z->RunUntilText("ZOE!!!", 20.0));
    EXPECT_GT(z->Now() - launched, 60.0);
    // At worst a look falls just before the two minutes are up: then come one more gap of 18 s and
    // the second before the text. A wait restarted at the launch would need more than 120 s.
    EXPECT_LE(z->Now() - launched, 60.0 + 18.0 + 1.1);
}

TEST(StorySave, TheApocalypseComesBackWithItsBananasAndOnlyTheRemarksNotYetShown) {
    Relaunch saved([](StoryZoo& z) {
        kApocalypse(z);
        ASSERT_TRUE(z.RunUntilText("Our zoo is running at near maximum efficiency.", 340.0));
        // Waits until the remark has closed and freed the lock, so the quit falls between remarks
        // with the first one marked as shown.
        ASSERT_TRUE(z.RunUntil([] { return !Help::helpActive; }, 10.0));
    });
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    auto z = saved.Launch();
    EXPECT_TRUE(Help::monkeyApocalypse);
    // The beginning is loaded, not set anew, so time played before the quit counts towards the
    // remaining remarks.
    EXPECT_EQ(z->help.roboMonkeyTime1, saved.roboMonkeyTime1());
    EXPECT_EQ(z->Improvement(19).costDisplay->text, "Purchased");
    EXPECT_FALSE(z->game.scene().improvements.buyButtons.at(19)->interactable) << "the robot monkey is bought";
    EXPECT_FALSE(z->ClockRunning());
    z->OpenImprovements();
    // Asked again with the panel open, because opening it must not make the bought improvement
    // available again.
    EXPECT_FALSE(z->game.scene().improvements.buyButtons.at(19)->interactable);
    for (int k = 0; k < 19; ++k) EXPECT_EQ(z->Icon(k), z->help.banana) << "icon " << k;
    // Remark 1 not again; remark 2 no earlier than 15 minutes after the apocalypse began.
    ASSERT_TRUE(z->RunUntil([&z] { return z->LargeShown(); }, 15.0 * 60.0 + 40.0));
    // The wait above stops at any large text, so a repeated first remark would end it and fail
    // here.
    EXPECT_EQ(z->LargeText().rfind("I bet you if I put humans in an exhibit", 0), 0u) << z->LargeText();
    EXPECT_GT(platform::DateTime::Now(), saved.roboMonkeyTime1().AddMinutes(15.0));
}

TEST(StorySave, TheIntroductionComesAgainFromTheEggUntilItHasHatched) {
    struct Case {
        const char* why;
        bool hatched;
    };
    for (const Case& c : {Case{"closed while the egg shows", false}, Case{"closed after the hatching", true}}) {
        SCOPED_TRACE(c.why);
        Relaunch saved([&c](StoryZoo& z) {
            kApocalypse(z);
            z.PlayAct3();
            ASSERT_TRUE(z.RunUntil([&z] { return z.story.cthulhuOK->owner()->ActiveInHierarchy(); }, 14.0));
            if (c.hatched) {
                ASSERT_TRUE(z.game.Press(z.story.cthulhuOK));
                // Gives the hatching time to finish after the OK; cthulhuActive then confirms that
                // the save will hold a running side-game.
                z.game.Advance(6.5);
                ASSERT_TRUE(z.game.scene().stats->cthulhuActive);
            }
        });
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        auto z = saved.Launch();
        // This flag is true in both cases and cannot tell them apart; cthulhuActive is what
        // differs between the egg and the hatched side-game.
        EXPECT_TRUE(z->help.cthulhuPostMonkeyApocalypseStarted);
        EXPECT_EQ(z->game.scene().stats->cthulhuActive, c.hatched);
        const double launched = z->Now();
        // The result is kept instead of asserted because the hatched case expects the search to
        // run out. Its 20 s go well past the 13 s at which the egg would appear.
        const bool egg = z->RunUntil([&z] { return z->story.cthulhuEgg->ActiveInHierarchy(); }, 20.0);
        EXPECT_EQ(egg, !c.hatched);
        if (egg) EXPECT_NEAR(z->Now() - launched, 13.0, 0.05);
    }
}
