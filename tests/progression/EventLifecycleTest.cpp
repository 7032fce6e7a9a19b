// A mating season's and a disease outbreak's course: the species' rate raised by 5 points from
// the next rate update, the end 2 minutes to 2 minutes 15 s after the start with the boosts back
// at rest, and the event across a quit and the next start and across time away.
#include <gtest/gtest.h>

#include "app/Scene.h"
#include "platform/DateTime.h"
#include "progression/Events.h"
#include "progression/RandomEventsSupport.h"
#include "simulation/ItemManager.h"
#include "support/GameFixture.h"

using platform::DateTime;
using testing_support::FixtureOptions;
using testing_support::GameFixture;
using testing_support::TempFolder;
using namespace events_support;

namespace {

constexpr int kTarget = 1;
constexpr int kCount = 20;

struct KindCase {
    const char* why;
    Kind kind;
    int kindRoll;
};
const KindCase kKinds[] = {
    {"mating season", Kind::Mating, 60},
    {"disease outbreak", Kind::Outbreak, 10},
};

// The species' rate that the event raises, as the next rate update computes it.
float RateOf(GameFixture& game, Kind kind) {
    game.SetCount(kTarget, kCount);
    const ItemManager& row = game.row(kTarget);
    return kind == Kind::Mating ? row.birthRate : row.deathRate;
}

// Species kTarget of a 3-species zoo under the event; returns its rate before the event.
float StartEvent(GameFixture& game, const KindCase& c) {
    const float resting = RateOf(game, c.kind);
    SetDue(game, true, false);
    game.random().Push({0, c.kindRoll, kTarget});
    game.Advance(11.5);
    return resting;
}

}  // namespace

TEST(EventCourse, RaisesTheRateByFivePointsAndEndsAfterTwoMinutes) {
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.why);
        GameFixture game;
        ASSERT_NO_FATAL_FAILURE(QuietZoo(game, 3));
        const float resting = StartEvent(game, c);
        ASSERT_NO_FATAL_FAILURE(ExpectEventOn(game, c.kind, kTarget));
        EXPECT_NEAR(RateOf(game, c.kind), resting + 5.0f, 1e-4f);

        game.Advance(119.0);  // 1:59.5 after the start
        ASSERT_NO_FATAL_FAILURE(ExpectEventOn(game, c.kind, kTarget));
        game.Advance(16.0);  // 2:15.5
        ExpectNoEvent(game);
        EXPECT_TRUE(game.scene().events->eventNoneText->activeSelf());
        EXPECT_EQ(RateOf(game, c.kind), resting);
    }
}

TEST(EventCourse, LastsTwoMinutesToTwoAndAQuarter) {
    // The end is checked at the start and every 15 s after it.
    struct Case {
        const char* why;
        double seconds;  // after the start
        bool over;
    };
    const Case cases[] = {
        {"at 1:59.5: on", 119.5, false},
        {"at 2:15.5: over", 135.5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GameFixture game;
        ASSERT_NO_FATAL_FAILURE(QuietZoo(game, 3));
        StartEvent(game, kKinds[0]);
        game.Advance(c.seconds - 0.5);  // the event began half a second ago
        EXPECT_EQ(game.row(kTarget).birthRateEventBoost, c.over ? Events::kRestingEventBoost : 5.0f);
        EXPECT_EQ(game.scene().events->IsRoutineRunning("EventTimer"), !c.over);
    }
}

TEST(EventCourse, AnEscapeWithinTheEventProlongsIt) {
    GameFixture game;
    ASSERT_NO_FATAL_FAILURE(QuietZoo(game, 5));
    StartEvent(game, kKinds[0]);  // the season began 11 s into the cycle
    // The escape check is due from 50 s on: the next cycle's check, at 64 s, lets an animal out
    // and starts the event's clock again.
    game.scene().events->escapedAnimalLastTime = DateTime::Now().AddHours(-24.0).AddSeconds(50.0);
    game.random().Push({0, 2, 1});
    game.Advance(138.5);  // 150 s in: 2:19 after the season began, 1:26 after the escape
    ASSERT_TRUE(game.scene().events->escapeAnimalBool);
    EXPECT_EQ(game.row(kTarget).birthRateEventBoost, 5.0f);
    game.Advance(45.0);  // 2:11 after the escape: the check at 191 s ended it
    EXPECT_EQ(game.row(kTarget).birthRateEventBoost, Events::kRestingEventBoost);
}

TEST(EventCourse, ARunningEventIsNotSavedButItsStartIs) {
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.why);
        TempFolder dir;
        DateTime start;
        {
            GameFixture first(FixtureOptions{.dataDir = dir.path()});
            ASSERT_NO_FATAL_FAILURE(QuietZoo(first, 3));
            StartEvent(first, c);
            start = Events::eventStartTime;
            first.Quit();
        }
        GameFixture game(FixtureOptions{.startUp = false, .dataDir = dir.path()});
        game.random().fallback = 100;
        game.clock().SetNowUtc(start.AddSeconds(30.0).ToUniversalTime());
        game.StartUp();
        ExpectNoEvent(game);
        EXPECT_EQ(Events::eventStartTime, start);
        // The next event still waits for 4 minutes from the saved start.
        EXPECT_TRUE(game.scene().events->IsRoutineRunning("EventStart"));
    }
}

TEST(EventCourse, TimeAwayEndsTheEventAndRestartsTheCycle) {
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.why);
        GameFixture game;
        ASSERT_NO_FATAL_FAILURE(QuietZoo(game, 3));
        StartEvent(game, c);
        const DateTime start = Events::eventStartTime;
        game.Pause();
        game.clock().SetNowUtc(start.AddMinutes(10.0).ToUniversalTime());
        game.Resume();
        for (int k = 0; k < 40; ++k) game.row(k).StopMyMethod();  // the catch-up restarted breeding
        game.scene().events->GiftEventStopper();                    // and the gift loop
        // The end's next check finds the 2 minutes over; the catch-up started the cycle anew, and
        // its event check, due again, comes 11 s after the resume.
        EXPECT_EQ(DrawTimes(game, 16.0), (std::vector<double>{11.0}));
        ExpectNoEvent(game);
    }
}
