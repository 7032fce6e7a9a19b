// The Cthulhu side-game: the level table, the sacrifice gate and its weight, the gem timer and
// its cap, the claim, the level-ups up to the last level, the new game, and a save and load with
// time away.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "interface/UIManager.h"
#include "persistence/SaveLoad.h"
#include "platform/DateTime.h"
#include "simulation/ItemManager.h"
#include "simulation/Money.h"
#include "simulation/Stats.h"
#include "support/GameFixture.h"

using platform::DateTime;
using platform::TimeSpan;
using testing_support::FixtureOptions;
using testing_support::GameFixture;
using testing_support::TempFolder;

namespace {

Stats& StatsOf(GameFixture& game) { return *game.scene().stats; }

// A zoo of n species with the side-game started; every species weighs 100 g.
Stats& StartedZoo(GameFixture& game, int n) {
    // A helper that returns a reference cannot use ASSERT_TRUE, which needs a void function, so a
    // failed growth is recorded here and the test carries on.
    EXPECT_TRUE(game.GrowZoo(n));
    // All 40 rows get the weight, owned or not, so an expected sacrifice is simply 100 times the
    // multiplier.
    for (int k = 0; k < 40; ++k) game.row(k).animalWeight = 100.0f;
    Stats& s = StatsOf(game);
    s.StartCthulhu();
    return s;
}

// The gem timer's next step after the wall clock moved on by `seconds`.
void After(GameFixture& game, double seconds) {
    // The jump comes first, so that the step run by the following 5 s already sees the new time.
    // Five seconds is the closed panel's step length, so one call reaches a step whether the panel
    // is open or closed.
    game.clock().Jump(seconds);
    game.Advance(5.0);
}

}  // namespace

// Writes each level straight into the static field and lets CthulhuLevelSettings derive the
// limits, texts and sacrifice flags from it.
TEST(Cthulhu, LevelTable) {
    struct Case {
        int level;
        // In grams: level 1's 1e5 is what the panel shows as 100 kg.
        float weightMax;
        double secondsPerGem;
        int cap;
        const char* levelText;
        const char* rateText;
        int sacrificeUpTo;  // species 0 .. sacrificeUpTo - 1 may be sacrificed
    };
    // The sacrifice limit grows by four species a level, from 4 at level 1 to all 40 at level 10.
    // Level 11 drops it to 0, because the finished game takes no more sacrifices.
    const Case cases[] = {
        {1, 1e5f, 86400.0, 2, "Level 1 Cthulhu", "Production: 1 Gem Every 24 Hours", 4},
        {2, 5e6f, 57600.0, 2, "Level 2 Cthulhu", "Production: 1 Gem Every 16 Hours", 8},
        {3, 5e8f, 43200.0, 2, "Level 3 Cthulhu", "Production: 1 Gem Every 12 Hours", 12},
        {4, 5e10f, 36000.0, 3, "Level 4 Cthulhu", "Production: 1 Gem Every 10 Hours", 16},
        {5, 5e12f, 28800.0, 4, "Level 5 Cthulhu", "Production: 1 Gem Every 8 Hours", 20},
        {6, 5e14f, 25200.0, 5, "Level 6 Cthulhu", "Production: 1 Gem Every 7 Hours", 24},
        {7, 5e16f, 21600.0, 5, "Level 7 Cthulhu", "Production: 1 Gem Every 6 Hours", 28},
        {8, 1e19f, 18000.0, 7, "Level 8 Cthulhu", "Production: 1 Gem Every 5 Hours", 32},
        {9, 5e21f, 14400.0, 8, "Level 9 Cthulhu", "Production: 1 Gem Every 4 Hours", 36},
        {10, 5e24f, 10800.0, 10, "Level 10 Cthulhu", "Production: 1 Gem Every 3 Hours", 40},
        {11, 5e30f, 7200.0, 15, "Cthulhu Overlord", "Production: 1 Gem Every 2 Hours", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        GameFixture game;
        Stats& s = StatsOf(game);
        Stats::level = c.level;
        s.CthulhuLevelSettings();
        EXPECT_EQ(Stats::weightMax, c.weightMax);
        EXPECT_EQ(s.gemProductionRate, c.secondsPerGem);
        EXPECT_EQ(s.cthulhuGemsMax, c.cap);
        EXPECT_EQ(s.CthulhuLevelText->text, c.levelText);
        EXPECT_EQ(s.gemRateText->text, c.rateText);
        EXPECT_EQ(s.gemMaxText->text, "Max Gem Capacity: " + std::to_string(c.cap));
        // Level 1 needs no zoo sold, level 2 needs one, and so on up to 10 at level 11.
        EXPECT_EQ(Stats::cthulhuZoosSoldRequirement, c.level - 1);
        // Checking all 40 rows covers both sides of the limit: at level 2 species 7 must be
        // enabled and species 8 must not.
        for (int k = 0; k < 40; ++k) EXPECT_EQ(game.row(k).sacrificeEnabled, k < c.sacrificeUpTo) << k;
    }
    GameFixture game;
    // Level 0 lies below the table; the settings raise it to 1 and store that back.
    Stats::level = 0;
    StatsOf(game).CthulhuLevelSettings();
    EXPECT_EQ(Stats::level, 1);
}

// The same sell button either feeds Cthulhu or earns cash. Each case checks that exactly one of
// the two happens and that the animals leave the zoo both times.
TEST(Cthulhu, SacrificeOnlyWhileActiveAndAllowed) {
    struct Case {
        const char* what;
        bool active;
        int species;
        int multiplier;
        float weightAdded;
        bool paid;
    };
    const Case cases[] = {
        {"an allowed species", true, 3, 1, 100.0f, false},
        {"an allowed species, ten at once", true, 0, 10, 1000.0f, false},
        {"a species heavier than the level allows", true, 4, 1, 0.0f, true},
        {"the side-game not running", false, 0, 1, 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameFixture game;
        // Five species, so that species 4, the first one above level 1's limit, is owned and can
        // be sold.
        Stats& s = StartedZoo(game, 5);
        // SacrificeToggle flips the current state, so it needs a known starting value to end up
        // on.
        Stats::sacrificeToggleOn = false;
        s.SacrificeToggle();
        ASSERT_TRUE(Stats::sacrificeToggleOn);
        EXPECT_EQ(s.sacrificeToggleDisplay->text, "Sacrifice On");
        // Set after the toggle, so in the last case the sacrifice mode is still on and the
        // inactive side-game alone turns the sacrifice into a sale.
        s.cthulhuActive = c.active;
        ASSERT_TRUE(game.PressMultiplier(c.multiplier));
        game.SetCount(c.species, 50);
        const float weightBefore = Stats::weight;
        // From a zero balance even a small sale price shows up; added to a large float it could be
        // rounded away.
        Money::cash = 0.0f;
        const float cashBefore = Money::cash;
        ASSERT_TRUE(game.PressSell(c.species));
        EXPECT_EQ(Stats::weight - weightBefore, c.weightAdded);
        EXPECT_EQ(Money::cash != cashBefore, c.paid);
        // With the multiplier at 10, 50 animals become 40, sacrificed or sold.
        EXPECT_EQ(game.row(c.species).count, 50 - c.multiplier);
    }
}

TEST(Cthulhu, SacrificeLabelsFollowTheModeAndTheMultiplier) {
    GameFixture game;
    Stats& s = StartedZoo(game, 5);
    s.SacrificeToggle();
    EXPECT_EQ(s.sacrificeText[3]->text, "Sacrifice");
    EXPECT_EQ(s.animalSellImage[3]->sprite, s.greenSacrificeButton);
    EXPECT_EQ(s.sacrificeText[4]->text, "Sell");  // not yet allowed
    ASSERT_TRUE(game.PressMultiplier(10));
    // The multiplier press refreshes the weight per sacrifice: 10 animals of 100 g.
    EXPECT_EQ(game.row(3).animalWeightAfterMult, 1000.0f);
    s.SacrificeToggle();
    EXPECT_EQ(s.sacrificeToggleDisplay->text, "Sacrifice Off");
    EXPECT_EQ(s.sacrificeText[3]->text, "Sell");
    EXPECT_EQ(s.animalSellImage[3]->sprite, s.redSacrificeButton);
}

TEST(Cthulhu, GemsComeOnTheTimerUpToTheCap) {
    GameFixture game;
    Stats& s = StartedZoo(game, 1);
    // With the panel open the timer steps every second, closed every 5 s.
    game.clock().Jump(1.0);
    s.CthulhuUIUpdate();
    // Refreshing the panel's display is enough to switch the timer to 1 s steps, even though the
    // panel was not opened by its button.
    EXPECT_EQ(s.cthulhuUpdateSpeed, 1);
    const std::string opened = s.gemTimeLeftText->text;
    // One second into 24 hours leaves 23:59:59. The seconds are left out of the comparison so that
    // it does not hang on the exact frame.
    EXPECT_EQ(opened.substr(0, 6), "23:59:");
    game.Advance(1.0);
    EXPECT_NE(s.gemTimeLeftText->text, opened);
    s.CthulhuPanelClose();
    game.Advance(1.0);  // the step waiting since the open panel's last one
    const std::string closed = s.gemTimeLeftText->text;
    // Two seconds into the first 5 s wait, so the text must stand still; the three seconds after
    // that complete the wait.
    game.Advance(2.0);
    EXPECT_EQ(s.gemTimeLeftText->text, closed);
    game.Advance(3.0);
    EXPECT_NE(s.gemTimeLeftText->text, closed);
    After(game, 86400.0);
    EXPECT_EQ(s.cthulhuGemsAvailable, 1);
    EXPECT_EQ(s.cthulhuGemsAvailableText->text, " x 1");
    EXPECT_TRUE(s.CthulhuGemClaimButton->interactable);
    After(game, 86400.0);
    EXPECT_EQ(s.cthulhuGemsAvailable, 2);
    // At the cap (2) no further gem and no time runs.
    const DateTime end = s.gemTimeEnd;
    After(game, 86400.0);
    EXPECT_EQ(s.cthulhuGemsAvailable, 2);
    EXPECT_EQ(s.gemTimeLeftText->text, "Max Gem Capacity");
    EXPECT_EQ(s.gemTimeEnd, end);
    // Claiming at the cap restarts a full interval from the claim.
    s.CthulhuUIUpdate();
    // Gems are paid into Money::science.
    const int gems = Money::science;
    ASSERT_TRUE(game.Press(s.CthulhuGemClaimButton));
    EXPECT_EQ(Money::science, gems + 2);
    EXPECT_EQ(s.cthulhuGemsAvailable, 0);
    EXPECT_FALSE(s.CthulhuGemClaimButton->interactable);
    // An exact match, so the clock must not move between the claim and this check.
    EXPECT_EQ(s.gemTimeEnd, DateTime::Now().AddSeconds(86400.0));
    // Claiming below the cap keeps the running interval.
    After(game, 86400.0);
    // The claim button cannot be pressed without a gem, so the rest of the test depends on this.
    ASSERT_EQ(s.cthulhuGemsAvailable, 1);
    const DateTime running = s.gemTimeEnd;
    // Moves the clock without running a step. Had the claim restarted the interval, its end would
    // now differ from the running one.
    game.clock().Jump(3600.0);
    ASSERT_TRUE(game.Press(s.CthulhuGemClaimButton));
    EXPECT_EQ(s.gemTimeEnd, running);
    // A count above the cap (from time away) is cut to it at the next step.
    s.cthulhuGemsAvailable = 9;
    // One second is enough because the earlier panel refresh left the timer on 1 s steps.
    game.Advance(1.0);
    EXPECT_EQ(s.cthulhuGemsAvailable, 2);
}

TEST(Cthulhu, ThePanelSpeedsTheTimerUpAndTheBackKeyClosesIt) {
    GameFixture game;
    Stats& s = StartedZoo(game, 1);
    EXPECT_EQ(s.cthulhuUpdateSpeed, 5);
    ASSERT_TRUE(game.Press(game.scene().cthulhu.bottomButton));
    EXPECT_TRUE(s.cthulhuPanelOpen);
    EXPECT_TRUE(s.cthulhuPanel->activeSelf());
    EXPECT_FALSE(s.bottomPanel->activeSelf());
    EXPECT_EQ(s.cthulhuUpdateSpeed, 1);
    game.PressBack();
    EXPECT_FALSE(s.cthulhuPanelOpen);
    EXPECT_FALSE(s.cthulhuPanel->activeSelf());
    EXPECT_TRUE(s.bottomPanel->activeSelf());
    EXPECT_EQ(s.cthulhuUpdateSpeed, 5);
}

TEST(Cthulhu, LevelUpNeedsTheWeightAndTheZoosSold) {
    GameFixture game;
    // Eight species, so that species 7, the last one level 2 allows, is in the zoo.
    Stats& s = StartedZoo(game, 8);
    s.SacrificeToggle();
    // Exactly level 1's maximum: reaching the weight is enough, it need not be exceeded.
    Stats::weight = 1e5f;
    s.CthulhuUIUpdate();
    EXPECT_TRUE(s.CthulhuLevelUpButton->interactable);  // no zoo sold needed at level 1
    EXPECT_FALSE(s.moreZoosSoldRequiredObject->activeSelf());
    const DateTime end = s.gemTimeEnd;
    ASSERT_TRUE(game.Press(s.CthulhuLevelUpButton));
    EXPECT_EQ(Stats::level, 2);
    EXPECT_EQ(s.gemProductionRate, 57600.0);
    // The level-up moves the end by the new level's interval, not the old one: a fresh 24 hour
    // wait becomes 8 hours.
    EXPECT_EQ(s.gemTimeEnd, end.AddSeconds(-57600.0));  // the next gem 16 hours earlier
    EXPECT_EQ(s.sacrificeText[7]->text, "Sacrifice");   // species 4 to 7 at once
    Stats::weight = 5e6f;
    s.CthulhuUIUpdate();
    EXPECT_FALSE(s.CthulhuLevelUpButton->interactable);  // level 2 needs a zoo sold
    EXPECT_TRUE(s.moreZoosSoldRequiredObject->activeSelf());
    EXPECT_EQ(s.zoosSoldRequiredToUpgrade->text, "Zoos Sold Required To Upgrade: 1");
    EXPECT_EQ(s.bestAnimalText->text, "Best Animal Cthulhu Can Consume: " + game.row(7).animalName);
    s.cheatZoosSold();
    s.CthulhuUIUpdate();
    EXPECT_TRUE(s.CthulhuLevelUpButton->interactable);
    EXPECT_FALSE(s.moreZoosSoldRequiredObject->activeSelf());
}

TEST(Cthulhu, TheLastLevelEndsTheGameAndSwitchesSacrificeOff) {
    GameFixture game;
    Stats& s = StartedZoo(game, 3);
    s.SacrificeToggle();
    // Written without CthulhuLevelSettings. The weight of 1e31 is above every maximum in the level
    // table and 20 zoos sold exceed every requirement, so neither can block the level-up.
    Stats::level = 10;
    Stats::weight = 1e31f;
    Stats::zoosSold = 20;
    s.CthulhuUIUpdate();
    EXPECT_EQ(s.cthulhuLevelUpText->text, "CONQUER");
    ASSERT_TRUE(game.Press(s.CthulhuLevelUpButton));
    EXPECT_EQ(Stats::level, 11);
    EXPECT_TRUE(s.beatGame);
    EXPECT_TRUE(s.gameEndPanel->activeSelf());
    EXPECT_FALSE(s.weightSummarySliderObject->activeSelf());
    EXPECT_FALSE(s.sacrificeToggleObject->activeSelf());
    EXPECT_FALSE(s.CthulhuLevelUpButton->interactable);
    EXPECT_EQ(s.cthulhuLevelUpText->text, "Max");
    EXPECT_FALSE(Stats::sacrificeToggleOn);
    EXPECT_EQ(s.sacrificeText[0]->text, "Sell");
    // Weight and zoos sold would still satisfy the conditions, so this refresh shows that the last
    // level itself keeps the button disabled.
    s.CthulhuUIUpdate();
    EXPECT_FALSE(s.CthulhuLevelUpButton->interactable);
    EXPECT_EQ(s.bestAnimalText->text, "Best Animal Cthulhu Can Consume: EVERYTHING");
    EXPECT_EQ(s.zoosSoldRequiredToUpgrade->text, "Zoos Sold Required To Upgrade: Max");
}

TEST(Cthulhu, ResetClearsTheSideGame) {
    GameFixture game;
    Stats& s = StartedZoo(game, 3);
    s.SacrificeToggle();
    s.cthulhuGemsAvailable = 2;
    Stats::weight = 5e5f;
    s.CthulhuReset();
    EXPECT_FALSE(s.cthulhuActive);
    EXPECT_FALSE(Stats::sacrificeToggleOn);
    EXPECT_EQ(s.cthulhuGemsAvailable, 0);
    EXPECT_EQ(Stats::level, 1);
    // A reset returns to the starting weight of 10, not to zero.
    EXPECT_EQ(Stats::weight, 10.0f);
    EXPECT_EQ(s.sacrificeText[0]->text, "Sell");
    EXPECT_FALSE(s.cthulhuBottomPanelButton->activeSelf());
    EXPECT_EQ(s.cthulhuLevelUpText->text, "Level Up");
    // The timer is stopped: no gem comes any more.
    After(game, 200000.0);
    EXPECT_EQ(s.cthulhuGemsAvailable, 0);
}

TEST(Cthulhu, FossilCheatsSaturate) {
    GameFixture game;
    Stats& s = StatsOf(game);
    // Ten below the limit, so adding 1000 would overflow an int; the second cheat then starts from
    // the limit itself.
    Money::prestigePoints = INT_MAX - 10;
    s.Cheat1000Fossils();
    EXPECT_EQ(Money::prestigePoints, INT_MAX);
    s.CheatMilFossils();
    EXPECT_EQ(Money::prestigePoints, INT_MAX);
}

TEST(Cthulhu, SaveLoadAndTimeAway) {
    TempFolder dir;
    // Declared outside both blocks, to carry the first game's timer start over to the second. The
    // blocks end the first game before the second loads from the same folder.
    DateTime start;
    {
        GameFixture game(FixtureOptions{.dataDir = dir.path()});
        Stats& s = StartedZoo(game, 5);
        s.SacrificeToggle();
        Stats::weight = 1e5f;
        s.CthulhuLevelUp();  // level 2: 16 hours a gem, the first one 16 hours earlier
        start = s.gemTimeStart;
        game.Quit();
    }
    {
        GameFixture again(FixtureOptions{.dataDir = dir.path()});
        Stats& s = StatsOf(again);
        EXPECT_TRUE(s.cthulhuActive);
        EXPECT_EQ(Stats::level, 2);
        EXPECT_EQ(Stats::weight, 1e5f);
        EXPECT_TRUE(Stats::sacrificeToggleOn);
        EXPECT_EQ(s.gemProductionRate, 57600.0);
        EXPECT_EQ(s.gemTimeStart, start);
        // The level-up's earlier gem survives the reload: 8 hours to go, not 16.
        EXPECT_NEAR(s.timeUntilNextGem.TotalSeconds(), 28800.0, 1.0);
        // Species 7 was never owned here; its flag follows from the loaded level.
        EXPECT_TRUE(again.row(7).sacrificeEnabled);
        EXPECT_EQ(s.sacrificeText[3]->text, "Sacrifice");
        // Away for 40 hours: the first gem after 8, one more after 24, the cap (2) at the next step.
        again.Pause();
        again.clock().Jump(40.0 * 3600.0);
        again.Resume();
        again.Advance(5.0);
        // From 8 hours to go, gems fall due after 8, 24 and 40 hours, so the cap is what holds the
        // count at 2.
        EXPECT_EQ(s.cthulhuGemsAvailable, 2);
        again.Quit();
    }
}

TEST(Cthulhu, RepeatedReturnsKeepOneGemTimer) {
    GameFixture game;
    Stats& s = StartedZoo(game, 1);
    for (int k = 0; k < 3; ++k) {
        // Each return may start the timer again. A second copy running beside the first would step
        // the same gem state twice, so the count must stay at one.
        game.Pause();
        game.clock().Jump(60.0);
        game.Resume();
        game.Frames(2);
    }
    s.CthulhuUIUpdate();
    EXPECT_EQ(game.engine().scheduler().RunningCount(&s, "CthulhuGemUpdate"), 1u);
}

TEST(Cthulhu, CheatButtonsOnlyWithTheDeveloperOption) {
    for (bool developer : {false, true}) {
        SCOPED_TRACE(developer);
        GameFixture game(FixtureOptions{.developer = developer});
        const auto& cheats = game.scene().cthulhu.cheats;
        EXPECT_EQ(cheats.size(), developer ? 10u : 0u);
        if (!developer) continue;
        Stats& s = StartedZoo(game, 1);
        ASSERT_TRUE(game.Press(game.scene().cthulhu.bottomButton));
        ASSERT_TRUE(game.Press(cheats.at("cheat1")));
        // The starting weight of 10 plus the cheat's million grams, well past level 1's 1e5.
        EXPECT_EQ(Stats::weight, 10.0f + 1e6f);
        // The last eight characters are the maximum, 1e5 g written as 100 kg; the current weight
        // before them is not checked.
        EXPECT_EQ(s.weightSummaryDisplay->text.substr(s.weightSummaryDisplay->text.size() - 8), "/ 100 kg");
        EXPECT_TRUE(s.cthulhuBottomIconOrange->activeSelf());  // enough weight, no zoo sold needed
        EXPECT_FALSE(s.cthulhuBottomIconBlack->activeSelf());
        ASSERT_TRUE(game.Press(cheats.at("CheatZoosZold198")));
        EXPECT_EQ(Stats::zoosSold, 198);
    }
}
