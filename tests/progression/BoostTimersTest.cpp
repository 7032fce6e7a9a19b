// The breeding boost, permanent in the ad-free mode and timed for an hour after its video button,
// with the top bar's entry; and the visitor and birth-rate boosts running across a quit and the
// next start, and across time away.
#include <gtest/gtest.h>

#include "interface/Help.h"
#include "interface/UIManager.h"
#include "persistence/SaveLoad.h"
#include "platform/RewardedVideo.h"
#include "progression/Boosts.h"
#include "progression/BoostsSupport.h"
#include "simulation/ItemManager.h"
#include "simulation/Money.h"
#include "simulation/Stats.h"
#include "simulation/Visitors.h"
#include "support/GameFixture.h"

using testing_support::FixtureOptions;
using testing_support::GameFixture;
using testing_support::TempFolder;
using namespace boost_support;

TEST(BreedingBoost, PermanentlyInForceWithItsButtonDisabledAndNoTopEntry) {
    GameFixture game;
    ASSERT_NO_FATAL_FAILURE(QuietZoo(game, 3, 100, false));
    ASSERT_NO_FATAL_FAILURE(OpenBoosts(game));
    Boosts& b = BoostsOf(game);
    EXPECT_EQ(Boosts::matingBoost, 0.3f);
    EXPECT_TRUE(Boosts::matingBoostActive);
    EXPECT_FALSE(BoostButton(game, 1)->interactable);
    EXPECT_EQ(b.matingButtonText->text()->text, "Permanently Active!");
    // The boost is the share added on top of the normal rate, so 0.3 shows as 1.3.
    EXPECT_EQ(b.matingBoostDisplay->text, "x 1.3");
    game.Advance(5.1);
    EXPECT_FALSE(b.matingBoostInactiveTopButtonObject->activeSelf());
    EXPECT_FALSE(b.matingBoostActiveTopButtonObject->activeSelf());
}

TEST(BreedingBoost, TheTimedHourShowsOnTheTopBarAndGivesWayToThePermanentBoost) {
    GameFixture game;
    ASSERT_NO_FATAL_FAILURE(QuietZoo(game, 3, 100, false));
    Boosts& b = BoostsOf(game);
    const int boostsBefore = Stats::boostCount;
    b.BirthRateBoostStart();  // its video, watched to the end
    // The extra 0.1 s takes the game past the end of the video, so that the reward has been given
    // before the checks.
    game.Advance(game.scene().rewardedVideo.service->videoSeconds + 0.1);
    EXPECT_TRUE(b.birthRateBoostAdBool);
    EXPECT_TRUE(b.MatingBoostTimed());
    EXPECT_EQ(b.matingBoostEventEndTime, b.matingBoostEventStartTime.AddMinutes(60.0));
    EXPECT_EQ(Stats::boostCount, boostsBefore + 1);
    EXPECT_EQ(b.matingBoostTotalCount, 1);
    // A boost earned by video raises the total count, but neither this zoo's count nor the gems
    // spent, although the analytics line is still written.
    EXPECT_EQ(b.matingBoostCountThisZoo, 0);
    EXPECT_EQ(b.gemsSpentBoost1, 0);
    EXPECT_EQ(game.AnalyticsLinesWith("\"Boost 1 Purchase\""), 1);
    game.Advance(5.1);
    EXPECT_TRUE(b.matingBoostActiveTopButtonObject->activeSelf());
    EXPECT_FALSE(b.matingBoostInactiveTopButtonObject->activeSelf());
    // A little over five seconds of the hour have gone, and the minutes left are rounded down.
    EXPECT_EQ(b.matingRateBoostTimeLeftMainText->text, "59 min");
    ASSERT_NO_FATAL_FAILURE(OpenBoosts(game));
    EXPECT_EQ(b.matingButtonText->text()->text, "Watch Video");
    EXPECT_TRUE(b.matingBoostTime->activeSelf());

    // Some seconds have already run since the start, so another 3600 take the clock past the end
    // time.
    MoveClock(game, 3600.0);
    game.Advance(5.1);
    EXPECT_FALSE(b.MatingBoostTimed());
    // The end of the timed hour does not switch breeding off: the permanent boost is in force at
    // the same 0.3, its button is disabled again and both top entries are gone.
    EXPECT_TRUE(Boosts::matingBoostActive);
    EXPECT_EQ(Boosts::matingBoost, 0.3f);
    EXPECT_TRUE(b.matingBoostText->activeSelf());
    EXPECT_FALSE(b.matingBoostButton->interactable);
    EXPECT_FALSE(b.matingBoostActiveTopButtonObject->activeSelf());
    EXPECT_FALSE(b.matingBoostInactiveTopButtonObject->activeSelf());
}

// The visitor boost bought at the start, then the game quit and started again after the time
// given; and the birth-rate boost with it.
TEST(BoostTimers, RunningBoostsOutlastAQuitAndEndAtTheNextStartOnceTheirTimeIsUp) {
    struct Case {
        const char* why;
        double secondsAway;
        bool visitorsRunning, birthRateRunning;
    };
    // The absences fall on either side of the two end times. After 30 s both still lie ahead,
    // after 3600 s only the birth-rate boost's has passed, and after 10800 s both have.
    const Case cases[] = {
        {"half a minute later: both run on", 30.0, true, true},
        {"an hour later: the visitors run on", 3600.0, true, false},
        {"three hours later: both ended at their first step", 10800.0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Both games use this folder, the first to save and the second to load, so it is declared
        // outside the inner block and outlives them.
        TempFolder dir;
        // Copies taken from the first game, because the end times are static fields that the
        // second game uses as well.
        platform::DateTime visitorsEnd, birthRateEnd;
        {
            GameFixture first(FixtureOptions{.dataDir = dir.path()});
            ASSERT_NO_FATAL_FAILURE(QuietZoo(first, 3, 100, true));
            ASSERT_NO_FATAL_FAILURE(OpenBoosts(first));
            ASSERT_TRUE(first.Press(BoostButton(first, 2)));
            ASSERT_TRUE(first.Press(BoostButton(first, 3)));
            visitorsEnd = Boosts::visitorBoostEventEndTime;
            birthRateEnd = Boosts::animalBoostEventEndTime;
            first.scene().help->TutorialCompleted = true;  // the bottom bar stays usable after the start
            first.Quit();
        }
        // The start is held back until the clock has moved. Started at once, the game would load
        // its save with no time gone by, and no boost could have run out.
        GameFixture game(FixtureOptions{.startUp = false, .dataDir = dir.path()});
        game.random().fallback = 100;
        MoveClock(game, c.secondsAway);
        game.StartUp();
        Boosts& b = BoostsOf(game);
        EXPECT_EQ(b.visitorBoostCountThisZoo, 1);
        EXPECT_EQ(b.birthRateBoostCountThisZoo, 1);
        EXPECT_EQ(b.gemsSpentBoost2, 10);
        EXPECT_EQ(Boosts::visitorBoostActive, c.visitorsRunning);
        EXPECT_EQ(Visitors::visitorsBoost, c.visitorsRunning ? 4.0f : 1.0f);
        EXPECT_EQ(b.IsRoutineRunning("VisitorsBoostTimer"), c.visitorsRunning);
        // The end time comes back as it was saved, even when it has passed: a restart neither
        // extends a boost nor counts it anew.
        EXPECT_EQ(Boosts::visitorBoostEventEndTime, visitorsEnd);
        EXPECT_EQ(b.visitorBoostButton->interactable, !c.visitorsRunning);
        EXPECT_EQ(Boosts::animalBoostActive, c.birthRateRunning);
        EXPECT_EQ(Boosts::animalBoostEventEndTime, birthRateEnd);
        // Comparing the two truth values checks both ways at once: the rate is 100 while the boost
        // runs and something else when it does not.
        EXPECT_EQ(game.row(2).birthRate == 100.0f, c.birthRateRunning);
        EXPECT_EQ(b.animalBoostImage->sprite, b.animalSprite[2]);
        // The breeding boost is the permanent one again.
        EXPECT_EQ(Boosts::matingBoost, 0.3f);
        EXPECT_FALSE(b.MatingBoostTimed());
        ASSERT_NO_FATAL_FAILURE(OpenBoosts(game));
        // The first visitor boost cost 10 gems and the next one asks 11, so the price goes on from
        // the purchases made before the quit.
        EXPECT_EQ(PriceLabel(game, 2), "x 11");
        EXPECT_EQ(PriceLabel(game, 3), "x 6");
    }
}

TEST(BoostTimers, TimeAwayPastItsEndEndsTheVisitorBoostOnReturn) {
    // The visitor boost lasts 7200 s, so 600 s away falls inside it and 7300 s just beyond.
    for (double away : {600.0, 7300.0}) {
        SCOPED_TRACE(away);
        GameFixture game;
        ASSERT_NO_FATAL_FAILURE(QuietZoo(game, 3, 100, true));
        ASSERT_NO_FATAL_FAILURE(OpenBoosts(game));
        ASSERT_TRUE(game.Press(BoostButton(game, 2)));
        game.PressBack();
        // The clock moves between Pause and Resume, so the time counts as spent away. The 5.1 s
        // afterwards give the boost's timer a step in which to notice.
        game.Pause();
        MoveClock(game, away);
        game.Resume();
        game.Advance(5.1);
        const bool running = away < 7200.0;
        EXPECT_EQ(Boosts::visitorBoostActive, running);
        EXPECT_EQ(Visitors::visitorsBoost, running ? 4.0f : 1.0f);
    }
}

TEST(BoostTimers, AZooSaleEndsTheTimedBoostsButKeepsAPendingWindfall) {
    GameFixture game;
    ASSERT_NO_FATAL_FAILURE(QuietZoo(game, 3, 100, true));
    ASSERT_NO_FATAL_FAILURE(OpenBoosts(game));
    Boosts& b = BoostsOf(game);
    ASSERT_TRUE(game.Press(BoostButton(game, 2)));
    ASSERT_TRUE(game.Press(BoostButton(game, 3)));
    ASSERT_TRUE(game.Press(BoostButton(game, 5)));
    // Read before the sale, to show that the sale leaves the pending amount as it was.
    const float windfall = b.cashWindfallRewardAmount;
    Money::cash = 5e9f;
    game.scene().saveLoad->SellZoo();
    EXPECT_FALSE(Boosts::visitorBoostActive);
    EXPECT_EQ(Visitors::visitorsBoost, 1.0f);
    EXPECT_FALSE(Boosts::animalBoostActive);
    EXPECT_TRUE(b.visitorBoostButton->interactable);
    EXPECT_TRUE(b.animalBoostButton->interactable);
    EXPECT_EQ(Boosts::matingBoost, 0.3f);  // the permanent boost again
    EXPECT_TRUE(b.cashWindfallActiveBool);
    EXPECT_EQ(b.cashWindfallRewardAmount, windfall);
    game.Advance(5.1);  // the timers' next steps find their boosts over
    // The sale clears the boosts at once, but their routines end only at their next step, so these
    // checks have to come after the Advance.
    EXPECT_FALSE(b.IsRoutineRunning("VisitorsBoostTimer"));
    EXPECT_FALSE(b.IsRoutineRunning("AnimalBoostTimer"));
    // Checked a second time because the timer has ended since, and its ending must leave the
    // multiplier at 1.
    EXPECT_EQ(Visitors::visitorsBoost, 1.0f);
}
