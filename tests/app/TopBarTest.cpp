// The top bar: the fossil counter hidden until the first zoo sale, the reward marker shown only
// while a gem reward waits.
#include <gtest/gtest.h>

#include "achievements/Achievements.h"
#include "app/Scene.h"
#include "simulation/Money.h"
#include "simulation/Stats.h"
#include "support/GameFixture.h"

using testing_support::FixtureOptions;
using testing_support::GameFixture;
using testing_support::TempFolder;

// Three games run one after another on the same folder, each gone before the next one opens the
// save. What the counter shows at each start therefore has to come from the saved data: hidden
// after a save without a sale, shown after a save that followed one.
TEST(TopBar, TheFossilCounterComesWithTheFirstSaleAndStaysThroughALoad) {
    TempFolder dir;
    {
        GameFixture game(FixtureOptions{.dataDir = dir.path()});
        platform::ScreenObject* counter = game.scene().topBar.fossilCounter;
        EXPECT_FALSE(counter->activeSelf()) << "a new game";
        game.Quit();
    }
    {
        GameFixture game(FixtureOptions{.dataDir = dir.path()});
        platform::ScreenObject* counter = game.scene().topBar.fossilCounter;
        EXPECT_FALSE(counter->activeSelf()) << "loaded before any sale";
        ASSERT_TRUE(game.PressPlay());
        Money::cash = 1e8f;
        ASSERT_TRUE(game.SellZoo());
        EXPECT_TRUE(counter->ActiveInHierarchy()) << "the first sale";
        EXPECT_EQ(game.scene().topBar.fossilsText->text, "30");
        game.Quit();
    }
    GameFixture game(FixtureOptions{.dataDir = dir.path()});
    // Checked without pressing play, so the load by itself must bring the counter back.
    EXPECT_TRUE(game.scene().topBar.fossilCounter->ActiveInHierarchy()) << "loaded after a sale";
}

TEST(TopBar, TheRewardMarkerShowsWhileAGemRewardWaits) {
    struct Case {
        const char* why;
        int count, claimed;
        bool shown;
    };
    // A reward falls due at each tenth achievement, and the marker is expected while count / 10,
    // rounded down, exceeds the rewards claimed: 19 gives 1 against 1 claimed, hidden; 20 gives 2
    // against 1, shown.
    const Case cases[] = {
        {"nine achievements", 9, 0, false},
        {"ten achievements", 10, 0, true},
        {"the reward of ten claimed", 19, 1, false},
        {"two rewards, one claimed", 20, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GameFixture game;
        platform::ScreenObject* marker = game.scene().achievementDisplay.rewardIcon;
        game.Advance(6.0);  // the achievements of every opening zoo
        EXPECT_FALSE(marker->activeSelf()) << "at the start";
        // Written only after the opening round, so that achievements earned there do not add to
        // the case's numbers.
        Achievements::achievementCount = c.count;
        Achievements::rewardsClaimed = c.claimed;
        game.Advance(6.0);  // the next round of the achievement checker
        EXPECT_EQ(marker->activeSelf(), c.shown);
    }
}
