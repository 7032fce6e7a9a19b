// The achievements panel: the goals tab's rows, the animals tab's species rows, the counters, their
// refreshers' lives with the panel, and the new game's resets of both tabs.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "achievements/AchievementToolTips.h"
#include "achievements/Achievements.h"
#include "interface/Help.h"
#include "interface/PanelGame.h"
#include "interface/UIManager.h"
#include "persistence/SaveLoad.h"
#include "progression/RareAnimals.h"
#include "simulation/IntSelect.h"
#include "simulation/ItemManager.h"
#include "simulation/Stats.h"
#include "simulation/Visitors.h"

using panel_testing::PlayedGame;
using panel_testing::Shown;

namespace {

// Family indices in flag order.
enum Family {
    // The values index the family flags, so the order must not change. They are not row numbers:
    // kBoosts is 5 here, but its row in the goals tab is 3.
    kZooValue, kTrades, kSpeciesOwned, kAnimalUpgrades, kImprovements, kBoosts, kZooAge, kAnimalsBorn,
    kAnimalsSold, kZoosSold, kVisitorIncome, kRareAnimalsOwned, kFossilsSpent
};

// Writes the flags through the returned reference, so nothing is unlocked, counted or shown as a
// toast. Tiers from `tiers` upward keep what they had.
void SetTiers(int family, int tiers) {
    for (int t = 0; t < tiers; ++t) Achievements::FamilyAchievementFlag(family, t) = true;
}

// A failed ASSERT leaves only this helper, not the test that called it, so the test goes on after
// the failure is recorded. ASSERT also needs a function that returns void.
void OpenAchievements(PlayedGame& game) {
    ASSERT_TRUE(game.Press(game.bar().achievementsButton));
    ASSERT_TRUE(UIManager::achievementsOpen);
}

// Counts the lit stars in a stretch of a flat list. The goals tab has 7 stars a row and the
// animals tab 3 a species, so goal row 11 starts at 7 * 11 = 77 and species 6 at 18.
int BrightStars(const std::vector<platform::Image*>& stars, int first, int count, const std::string& bright) {
    int n = 0;
    for (int k = first; k < first + count; ++k) n += stars[static_cast<std::size_t>(k)]->sprite == bright ? 1 : 0;
    return n;
}

}  // namespace

// Each case sets a value and the reached tiers separately, since a row reads both: the flags
// choose the target and light the stars, and the value fills the text and the bar.
TEST(AchievementsGoalsTab, RowsByTheirFlagsAndCurrentValues) {
    struct Case {
        const char* why;
        int row;
        std::function<void(PlayedGame&)> setUp;
        const char* text;
        float bar;
        int stars;  // the row's first `stars` stars lit, the others dark
    };
    const Case cases[] = {
        {"rare animals, tiers 1 and 2", 11,
         [](PlayedGame& g) {
             g.scene().rareAnimals->rareAnimalsOwned = 2;
             SetTiers(kRareAnimalsOwned, 2);
         },
         "2 / 3", 2.0f / 3.0f, 2},
        {"no zoo sold", 9, [](PlayedGame&) { Stats::zoosSold = 0; }, "0 / 1", 0.0f, 0},
        {"one zoo sold", 9,
         [](PlayedGame&) {
             // One sold with the first tier reached moves the target from 1 to 2, so the bar
             // stands at 1 / 2 = 0.5 and not full.
             Stats::zoosSold = 1;
             SetTiers(kZoosSold, 1);
         },
         "1 / 2", 0.5f, 1},
        {"visitor income below its first tier: no dollar sign", 10, [](PlayedGame&) { Visitors::incomePerSec = 500.0f; },
         "500.00 / $ 1000", 0.5f, 0},
        {"visitor income past its first tier", 10,
         [](PlayedGame&) {
             // With the first tier flagged the target is 50,000, so the bar is 2,000 / 50,000 =
             // 0.04, and both amounts now carry a dollar sign.
             Visitors::incomePerSec = 2000.0f;
             SetTiers(kVisitorIncome, 1);
         },
         "$ 2,000 / $ 50,000", 0.04f, 1},
        {"tier 4 kept after the value dropped", 4,
         [](PlayedGame&) {
             // Four flags are set but the value is only 3. The row stays on the fifth tier's
             // target of 2,000 with four stars lit: a tier once reached is not taken back when the
             // value falls.
             Stats::improvementsPurchased = 3;
             SetTiers(kImprovements, 4);
         },
         "3 / 2,000", 3.0f / 2000.0f, 4},
        {"improvements in plain digits below tier 3", 4, [](PlayedGame&) { Stats::improvementsPurchased = 1234; },
         "1234 / 50", 1.0f, 0},
        {"the zoo age shows its target alone", 7, [](PlayedGame&) {}, "6 Hours", 0.0f, 0},
        {"animals born with separators", 6,
         [](PlayedGame& g) {
             // The animals born and the accumulated count are both set, so the row's total is
             // exactly 1,234 and the bar 1,234 / 10,000 = 0.1234.
             Stats::speciesOwned = 1;
             g.row(0).animalsBorn = 1234;
             g.scene().stats->accumulatedAnimalsBorn = 0;
         },
         "1,234 / 10,000", 0.1234f, 0},
        {"every tier reached", 3, [](PlayedGame&) { SetTiers(kBoosts, 7); }, "Completed", 1.0f, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        PlayedGame game;
        Achievements& a = *game.scene().achievements;
        // Must come before the opening, which fills the rows. A value changed afterwards would
        // show only at the next refresh.
        c.setUp(game);
        OpenAchievements(game);
        const auto row = static_cast<std::size_t>(c.row);
        EXPECT_EQ(a.goalText[row]->text, c.text);
        EXPECT_FLOAT_EQ(a.progressBarGoal[row]->value(), c.bar);
        EXPECT_EQ(BrightStars(a.starGoals, 7 * c.row, 7, a.starBright), c.stars);
        // With the check above, this fixes which stars are lit: the row has c.stars of them in
        // all, and all of them lie within its first c.stars places.
        EXPECT_EQ(BrightStars(a.starGoals, 7 * c.row, c.stars, a.starBright), c.stars) << "the first stars light";
        // Finds the family by its row, as the two orders differ. The loop has no end of its own,
        // so a case's row must be one that a family uses.
        int family = 0;
        while (Achievements::FamilyGoalsRow(family) != c.row) ++family;
        // The row shows the picture of the highest tier reached, which is index c.stars - 1
        // because tiers count from 0. Without a star it shows the unknown picture.
        const std::string picture = c.stars >= 1 ? a.achievementSprite[static_cast<std::size_t>(
                                                       Achievements::FamilyAchievementSlot(family, c.stars - 1))]
                                                 : a.unknownAchievementSprite;
        EXPECT_EQ(a.goalImage[row]->sprite, picture);
    }
}

TEST(AchievementsGoalsTab, RefreshesEveryFourSecondsWhileOpen) {
    PlayedGame game;
    Achievements& a = *game.scene().achievements;
    Stats::boostCount = 1;
    OpenAchievements(game);
    EXPECT_EQ(a.goalText[3]->text, "1 / 3");
    Stats::boostCount = 2;
    // The first check falls at 3.9 s and the next at 4.1 s, one on each side of the 4 s refresh.
    game.Advance(3.9);
    EXPECT_EQ(a.goalText[3]->text, "1 / 3");
    game.Advance(0.2);
    EXPECT_EQ(a.goalText[3]->text, "2 / 3");
}

TEST(AchievementsAnimalsTab, RowsOfTheSpeciesUnlockedSoFar) {
    PlayedGame game;
    Achievements& a = *game.scene().achievements;
    // Five species unlocked means rows 0 to 4. The flags and counts set below cover each state of
    // a row: complete, part of the way, past its target, and without a star.
    game.scene().stats->animalsUnlockedOnce = 5;
    for (int k = 0; k < 3; ++k) Achievements::SpeciesAchievementFlag(0, k) = true;
    Achievements::SpeciesAchievementFlag(1, 0) = true;
    Achievements::SpeciesAchievementFlag(2, 0) = Achievements::SpeciesAchievementFlag(2, 1) = true;
    // Species 6 is past the species unlocked so far: it is neither shown nor written.
    Achievements::SpeciesAchievementFlag(6, 0) = true;
    game.row(1).count = 150;
    game.row(2).count = 12345;
    game.row(3).count = 50;
    game.row(4).count = 20;
    // Far above the first target of 100, so if a pass did write this row, its text and stars would
    // give it away.
    game.row(6).count = 500;
    OpenAchievements(game);
    ASSERT_TRUE(game.Press(game.scene().achievementsPanel.animalsTabButton));
    EXPECT_TRUE(Shown(game.ui().achievementAnimalPanel));
    EXPECT_FALSE(Shown(game.ui().achievementGoalsPanel));
    for (int k = 0; k < 40; ++k) EXPECT_EQ(Shown(a.animalPanel[static_cast<std::size_t>(k)]), k < 5) << k;

    struct Row {
        int k;
        const char* text;
        float bar;
        int stars;
    };
    // Flags and not counts choose the target: species 1 has its first tier, so it shows 150 /
    // 1,000 = 0.15. Species 2 is past 10,000 with its third flag unset, so it is not complete and
    // its bar stops at 1.
    const Row rows[] = {{0, "Complete", 1.0f, 3},
                        {1, "150 / 1,000", 0.15f, 1},
                        {2, "12,345 / 10,000", 1.0f, 2},
                        {3, "50 / 100", 0.5f, 0},
                        {4, "20 / 100", 0.2f, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.k);
        const auto k = static_cast<std::size_t>(r.k);
        EXPECT_EQ(a.animalText[k]->text, r.text);
        EXPECT_FLOAT_EQ(a.progressBarAnimal[k]->value(), r.bar);
        EXPECT_EQ(BrightStars(a.star, 3 * r.k, 3, a.starBright), r.stars);
        EXPECT_EQ(BrightStars(a.star, 3 * r.k, r.stars, a.starBright), r.stars);
        const std::string picture =
            r.stars >= 1 ? a.achievementSprite[static_cast<std::size_t>(Achievements::SpeciesAchievementSlot(r.k, r.stars - 1))]
                         : a.unknownAchievementSprite;
        EXPECT_EQ(a.animalImage[k]->sprite, picture);
    }
    EXPECT_EQ(a.animalText[6]->text, "");
    // Species 6's three stars start at 3 * 6 = 18. They stay dark although its first flag is set.
    EXPECT_EQ(BrightStars(a.star, 18, 3, a.starBright), 0);
    // The last bar below 1 that a pass set: species 4's.
    EXPECT_FLOAT_EQ(a.percentProgress, 0.2f);
}

TEST(AchievementsCounters, TotalNextRewardAndItsBar) {
    struct Case {
        int count;
        int claimed;
        const char* next;
        float bar;
        bool rewardUsable;
        const char* rewards;
    };
    // The bar is the progress within the current ten: 23 achievements give 3 / 10 = 0.3 toward 30.
    // Two rewards are earned by then, so with two claimed the button is off while the bar is
    // unchanged.
    const Case cases[] = {
        {0, 0, "Next Reward at 10 Achievements", 0.0f, false, "Rewards: 0"},
        {9, 0, "Next Reward at 10 Achievements", 0.9f, false, "Rewards: 0"},
        {23, 0, "Next Reward at 30 Achievements", 0.3f, true, "Rewards: 2"},
        {23, 2, "Next Reward at 30 Achievements", 0.3f, false, "Rewards: 0"},
        {279, 27, "Next Reward at 280 Achievements", 0.9f, false, "Rewards: 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        PlayedGame game;
        Achievements& a = *game.scene().achievements;
        Achievements::achievementCount = c.count;
        Achievements::rewardsClaimed = c.claimed;
        // No game time passes between the opening and the checks, so the opening itself has to
        // bring the counters and the waiting rewards up to date.
        OpenAchievements(game);
        EXPECT_EQ(a.achievementCountDisplay->text, "Total Achievements: " + std::to_string(c.count));
        EXPECT_EQ(a.achievementNextRewardDisplay->text, c.next);
        EXPECT_FLOAT_EQ(a.progressBarTotalAchievements->value(), c.bar);
        EXPECT_EQ(a.rewardButton->interactable, c.rewardUsable);
        EXPECT_EQ(a.achievementRewardButtonDisplay->text, c.rewards);
    }
}

TEST(AchievementsCounters, FromTwoHundredEightyTheNextTierStaysAndTheTextsFollowEachSecond) {
    PlayedGame game;
    Achievements& a = *game.scene().achievements;
    Achievements::achievementCount = 275;
    OpenAchievements(game);
    EXPECT_EQ(a.achievementNextTier, 280);
    // Past 280 the target would have moved on to 290 under the rule of tens. Here it stays at 280
    // while the total still follows to 285 within a second.
    Achievements::achievementCount = 285;
    game.Advance(1.0);
    EXPECT_EQ(a.achievementCountDisplay->text, "Total Achievements: 285");
    EXPECT_EQ(a.achievementNextTier, 280);
    EXPECT_EQ(a.achievementNextRewardDisplay->text, "Next Reward at 280 Achievements");
}

TEST(AchievementsPanel, ItsRefreshersLiveOnlyWhileItIsOpen) {
    PlayedGame game;
    Achievements& a = *game.scene().achievements;
    // The names the routines run under; IsRoutineRunning finds them by these strings, so they must
    // match the ones used at the start of each routine.
    const char* const refreshers[] = {"AchievementsMethod3", "AchievementsMethod2", "AchievementUIUpdate"};
    // Three rounds, so that a routine left over from one opening, or one that fails to start
    // again, shows up in a later round.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        OpenAchievements(game);
        ASSERT_TRUE(game.Press(game.scene().achievementsPanel.animalsTabButton));
        ASSERT_TRUE(game.Press(game.scene().achievementsPanel.animalsTabButton));  // one of each kind runs
        for (const char* r : refreshers) EXPECT_TRUE(a.IsRoutineRunning(r)) << r;
        // Longer than the 4 s refresh, so the routines have gone round at least once before the
        // panel closes.
        game.Advance(5.0);
        game.PressBack();
        ASSERT_FALSE(UIManager::achievementsOpen);
        for (const char* r : refreshers) EXPECT_FALSE(a.IsRoutineRunning(r)) << r;
        // The goals tab shows at the next opening.
        EXPECT_TRUE(Shown(game.ui().achievementGoalsPanel));
        EXPECT_FALSE(Shown(game.ui().achievementAnimalPanel));
    }
}

TEST(AchievementsPanel, ANewGameDarkensEveryStarAndHidesTheRowsAndSpecials) {
    PlayedGame game;
    Achievements& a = *game.scene().achievements;
    SetTiers(kBoosts, 7);
    for (int k = 0; k < 3; ++k) Achievements::SpeciesAchievementFlag(0, k) = true;
    game.scene().stats->animalsUnlockedOnce = 3;
    a.RoboMonkeyApocalypseAchievement();
    OpenAchievements(game);
    ASSERT_TRUE(game.Press(game.scene().achievementsPanel.animalsTabButton));
    // Checks that the stars and the special entry are really on show first; otherwise the checks
    // after the reset would pass without the reset having done anything.
    ASSERT_EQ(BrightStars(a.starGoals, 21, 7, a.starBright), 7);
    ASSERT_TRUE(Shown(a.mysteryAchievementTitle[0]));
    // Closed before the reset, and not opened again, so the cleared rows below are the work of the
    // reset and not of an opening that fills them.
    game.PressBack();

    game.scene().saveLoad->Reset();
    // The whole of both lists: 13 goal rows of 7 stars make 91, and 40 species of 3 make 120.
    EXPECT_EQ(BrightStars(a.starGoals, 0, 91, a.starBright), 0);
    EXPECT_EQ(BrightStars(a.star, 0, 120, a.starBright), 0);
    // Stricter than counting bright stars: each one must carry the dark picture, so a star left
    // with no picture fails as well.
    for (platform::Image* s : a.starGoals) EXPECT_EQ(s->sprite, a.starDark);
    for (platform::Image* g : a.goalImage) EXPECT_EQ(g->sprite, a.unknownAchievementSprite);
    for (int k = 0; k < 4; ++k) {
        const auto at = static_cast<std::size_t>(k);
        EXPECT_EQ(a.mysteryAchievementImage[at]->sprite, a.unknownAchievementSprite);
        EXPECT_FALSE(Shown(a.mysteryAchievementTitle[at]));
        EXPECT_FALSE(Shown(a.mysteryAchievementDescription[at]));
    }
    // A new game starts with its first species, so row 0 stays on show while the other 39 are
    // hidden.
    EXPECT_TRUE(Shown(a.animalPanel[0]));
    for (int k = 1; k < 40; ++k) EXPECT_FALSE(Shown(a.animalPanel[static_cast<std::size_t>(k)])) << k;
}

TEST(AchievementToolTip, ShowsThreeSecondsFromTheFirstTap) {
    PlayedGame game;
    const app::AchievementsPanelView& v = game.scene().achievementsPanel;
    OpenAchievements(game);
    ASSERT_TRUE(game.Press(v.toolTipButton));
    EXPECT_TRUE(Shown(v.toolTip));
    game.Advance(2.0);
    // At 2.0 s. Had this tap started the time again, the tip would last until 5.0 s; instead it is
    // still there at 2.9 s and gone at 3.1 s.
    ASSERT_TRUE(game.Press(v.toolTipButton));  // a second tap does not lengthen it
    game.Advance(0.9);
    EXPECT_TRUE(Shown(v.toolTip));
    game.Advance(0.2);
    EXPECT_FALSE(Shown(v.toolTip));
}

TEST(AchievementsPanel, PicturesLeadToTheSummaryAndTheRareAnimals) {
    {
        PlayedGame game;
        // Three unlocked species show rows 0 to 2, so the shortcut at index 2 pressed below is in
        // view and can be tapped.
        game.scene().stats->animalsUnlockedOnce = 3;
        OpenAchievements(game);
        ASSERT_TRUE(game.Press(game.scene().achievementsPanel.animalsTabButton));
        ASSERT_TRUE(game.Press(game.scene().achievementsPanel.speciesShortcuts[2]));
        // Despite its name, the variable holds the index of the ordinary species whose picture was
        // tapped.
        EXPECT_EQ(IntSelect::rareAnimalInt, 2);
        EXPECT_TRUE(UIManager::animalSummaryOpen);
        EXPECT_FALSE(UIManager::achievementsOpen) << "the summary's opening closed the achievements";
    }
    {
        PlayedGame game;
        OpenAchievements(game);
        ASSERT_TRUE(game.Press(game.scene().achievementsPanel.rareAnimalsShortcut));
        // The rare animals' shortcut leads to the panel tracked by this flag, and the achievements
        // must close as it opens.
        EXPECT_TRUE(UIManager::permanentUpgradesOpen);
        EXPECT_FALSE(UIManager::achievementsOpen);
    }
}

TEST(AchievementsPanel, ASavedZooShowsItsStarsAndSpecialEntriesAfterALoad) {
    testing_support::TempFolder dir;
    {
        testing_support::GameFixture game(testing_support::FixtureOptions{.dataDir = dir.path()});
        ASSERT_TRUE(game.PressPlay());
        game.scene().help->TutorialCompleted = true;  // the achievements button stays after the load
        // Flags set by hand for the ordinary tiers, but the special achievement through its own
        // method, so its entry is unlocked the way play would do it.
        SetTiers(kBoosts, 3);
        Achievements::SpeciesAchievementFlag(0, 0) = true;
        game.scene().achievements->DungBeetleParadiseAchievement();
        // Quits before the block ends, so the second game finds a finished save in the folder.
        game.Quit();
    }
    testing_support::GameFixture game(testing_support::FixtureOptions{.dataDir = dir.path()});
    Achievements& a = *game.scene().achievements;
    EXPECT_TRUE(Shown(a.mysteryAchievementTitle[2])) << "revealed by the load, before any opening";
    EXPECT_TRUE(Shown(a.mysteryAchievementDescription[2]));
    EXPECT_EQ(a.mysteryAchievementImage[2]->sprite, a.mysteryAchievementSprite[2]);
    // Only the entry that was earned is revealed; the first special one was not, and stays hidden
    // after the load.
    EXPECT_FALSE(Shown(a.mysteryAchievementTitle[0]));
    ASSERT_TRUE(game.Press(game.scene().bottomBar.achievementsButton));
    // Row 3 starts at star 7 * 3 = 21. Its three lit stars come from the saved boost flags, as
    // nothing in this second game sets them.
    EXPECT_EQ(BrightStars(a.starGoals, 21, 7, a.starBright), 3);
    ASSERT_TRUE(game.Press(game.scene().achievementsPanel.animalsTabButton));
    EXPECT_EQ(BrightStars(a.star, 0, 3, a.starBright), 1);
}
