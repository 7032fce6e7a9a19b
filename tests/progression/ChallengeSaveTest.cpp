// A zoo challenge across a quit, the time away and the next start; its badges and record across a
// save; and the new game's challenge state.
#include <gtest/gtest.h>

#include "progression/ChallengeSupport.h"

using namespace challenge_support;
using platform::DateTime;
using testing_support::FixtureOptions;
using testing_support::TempFolder;

namespace {

// A game started in `dir` at the fixture's start time plus `hoursAway`.
std::unique_ptr<GameFixture> ReloadAfter(const TempFolder& dir, double hoursAway) {
    auto game = std::make_unique<GameFixture>(FixtureOptions{.startUp = false, .dataDir = dir.path()});
    game->random().fallback = 100;
    SetClock(*game, GameFixture::StartLocal().AddHours(hoursAway));
    game->StartUp();
    return game;
}

}  // namespace

// A challenge started, then a quit; the next start comes some hours later.
TEST(ChallengeSave, ARunningChallengeOutlastsAQuitAndEndsAtTheNextStartOnceItsDayPassed) {
    struct Case {
        const char* why;
        double hoursAway;
        bool ended;
    };
    const Case cases[] = {
        {"12 hours later: still running", 12.0, false},
        {"25 hours later: ended at the start", 25.0, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.why);
        TempFolder dir;
        DateTime end;
        {
            GameFixture first(FixtureOptions{.dataDir = dir.path()});
            first.random().fallback = 100;
            ASSERT_TRUE(first.PressPlay());
            ASSERT_NO_FATAL_FAILURE(StartAsPlayer(first));
            end = ChallengeOf(first).challengeEndTime;
            first.Quit();
        }
        auto game = ReloadAfter(dir, k.hoursAway);
        Challenge& c = ChallengeOf(*game);
        EXPECT_EQ(c.challengeEndTime, end);
        EXPECT_EQ(c.lastChallengeStartedTime, end.AddHours(-24.0));
        EXPECT_EQ(c.challengeActiveBool, !k.ended);
        EXPECT_EQ(c.challengeRewardReady, k.ended);
        EXPECT_EQ(c.IsRoutineRunning("ChallengeFunction"), !k.ended);
        EXPECT_TRUE(c.IsRoutineRunning("ZooChallengeCheckerFunction"));
        EXPECT_EQ(EntriesOf(*game), (Entries{false, !k.ended, k.ended}));
        // The end value is the zoo's after the offline catch-up.
        if (k.ended) EXPECT_EQ(c.endZooValue, Stats::totalZooValue);
    }
}

// A reward claimed, then a quit: the badges, the record and the claim time come back, and the
// next challenge is offered 72 hours after the claim.
TEST(ChallengeSave, TheBadgesAndTheRecordSurviveAReload) {
    TempFolder dir;
    DateTime claimed;
    {
        GameFixture first(FixtureOptions{.dataDir = dir.path()});
        first.random().fallback = 100;
        ASSERT_TRUE(first.GrowZoo(2));
        ASSERT_NO_FATAL_FAILURE(StartAsPlayer(first));
        ZooWorth(1e9f);  // tier 4: 2 badges
        ASSERT_TRUE(first.Press(Panels(first).endEarlyButton));
        first.random().Push({1, 1});
        ASSERT_TRUE(first.Press(Panels(first).claimButton));
        claimed = ChallengeOf(first).lastChallengeFinishedTime;
        Stats::zoosSold = 2;  // a second sale since
        first.Quit();
    }
    for (double hoursAway : {71.0, 73.0}) {
        SCOPED_TRACE(hoursAway);
        auto game = ReloadAfter(dir, hoursAway);
        Challenge& c = ChallengeOf(*game);
        EXPECT_EQ(c.animalBadges[0], 0);
        EXPECT_EQ(c.animalBadges[1], 2);
        EXPECT_EQ(c.challengesCompleted, 1);
        EXPECT_EQ(c.bestChallengeTier, 4);
        EXPECT_EQ(c.lastChallengeFinishedTime, claimed);
        EXPECT_FALSE(c.challengeActiveBool);
        EXPECT_FALSE(c.challengeRewardReady);
        EXPECT_EQ(EntriesOf(*game).start, hoursAway > 72.0);
        EXPECT_EQ(c.nextChallengeAvailableTime, claimed.AddHours(72.0));
    }
}

TEST(ChallengeSave, ANewGameMeetsTheWaitAndOffersNothingYet) {
    GameFixture game;
    Challenge& c = ChallengeOf(game);
    const DateTime now = LocalNow();
    EXPECT_EQ(c.lastChallengeFinishedTime, now.AddHours(-100.0));
    EXPECT_EQ(c.lastChallengeStartedTime, now.AddHours(-100.0));
    EXPECT_FALSE(c.IsRoutineRunning("ZooChallengeCheckerFunction"));
    EXPECT_FALSE(c.IsRoutineRunning("ChallengeFunction"));
    EXPECT_EQ(EntriesOf(game), (Entries{false, false, false}));
    // The first challenge comes only after the first sale.
    game.Advance(5.1);
    EXPECT_FALSE(EntriesOf(game).start);
}
