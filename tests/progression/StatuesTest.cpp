// The biome statues: a step after each gift claim, the levels and their names, bars and bonuses,
// the biomes open for building, their breeding effect, and their levels across a save and load.
#include <gtest/gtest.h>

#include <string>

#include "interface/UIManager.h"
#include "progression/GiftsSupport.h"
#include "simulation/IntSelect.h"
#include "simulation/Money.h"
#include "simulation/Stats.h"

namespace {

using gift_support::EventsOf;
using gift_support::QuietZoo;
using gift_support::Shown;
using testing_support::FixtureOptions;
using testing_support::GameFixture;
using testing_support::TempFolder;

// The forest statue's bars: how many show and how many of them are done.
int BarsShown(const Events& e) {
    int n = 0;
    for (const platform::ScreenObject* bar : e.forestBar) n += Shown(bar) ? 1 : 0;
    return n;
}
int BarsDone(const Events& e) {
    int n = 0;
    // A hidden bar is not counted as done even if its image still has the active colour. The
    // conditional applies to the whole "shown and active" test, and the short circuit leaves a
    // hidden bar's image unread.
    for (const platform::ScreenObject* bar : e.forestBar)
        n += Shown(bar) && bar->image()->color() == e.barColorActive ? 1 : 0;
    return n;
}

// A gem gift on the free-gift panel claimed, as the mascot's attention gift is.
bool ClaimAttentionGift(GameFixture& game) {
    EventsOf(game).HelpPayingAttentionGift();
    game.scene().uiManager->panelIsHiddenFalse6();
    return game.Press(game.scene().giftClaims.freeGiftClaim);
}

// A zoo of three species whose forest statue stands at `level` with `progress` steps done.
Events& ForestStatueAt(GameFixture& game, int level, int progress) {
    // The level and progress are written straight into the fields after the zoo is set up, so no
    // step runs here. The returned reference belongs to the game and must not outlive it.
    QuietZoo(game, 3);
    Events& e = EventsOf(game);
    e.statueLevel[0] = level;
    e.statueProgress[0] = progress;
    return e;
}

TEST(Statues, StepsRaiseTheLevelShownOnThePanel) {
    struct Case {
        const char* why;
        int level, progress, steps;
        int newLevel, newProgress;
        const char* name;
        const char* benefit;
        int barsShown, barsDone;
    };
    // A step that fills the last bar raises the level and sets progress back to 0. A silver statue
    // needs 10 steps, so 9 + 1 gives gold at 0 of 16. Titanium needs 16, so 15 + 1 gives Magma,
    // which is the top level and shows no bars. The bonus is 4% per level, hence 24% at level 6.
    const Case cases[] = {
        {"a first step", 0, 0, 1, 0, 1, "Under Construction", "+ 0% Mating Rate", 3, 1},
        {"the third step of a new statue", 0, 0, 3, 1, 0, "Bronze", "+ 4% Mating Rate", 6, 0},
        {"silver to gold", 2, 9, 1, 3, 0, "Gold", "+ 12% Mating Rate", 16, 0},
        {"titanium with 15 steps done", 5, 15, 1, 6, 0, "Magma", "+ 24% Mating Rate", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GameFixture game;
        Events& e = ForestStatueAt(game, c.level, c.progress);
        // A claim offers a single step, so three steps take three rounds of claim, press and
        // close. Closing at the end of a round lets the next round's check prove that the claim
        // itself opened the panel.
        for (int s = 0; s < c.steps; ++s) {
            ASSERT_TRUE(ClaimAttentionGift(game));
            ASSERT_TRUE(UIManager::statuePanelOpen);
            ASSERT_TRUE(game.Press(game.scene().statuePanel.stepButtons[0]));
            game.scene().uiManager->StatuePanelClose();
        }
        EXPECT_EQ(e.statueLevel[0], c.newLevel);
        EXPECT_EQ(e.statueProgress[0], c.newProgress);
        EXPECT_EQ(e.statueLevelText[0]->text, c.name);
        EXPECT_EQ(e.statueBenefitText[0]->text, c.benefit);
        EXPECT_EQ(e.statueBenefit[0], 0.04f * static_cast<float>(c.newLevel));
        // The last round left the panel closed, so it is opened again before the bars are counted.
        game.scene().uiManager->StatuePanelOpen();
        EXPECT_EQ(BarsShown(e), c.barsShown);
        EXPECT_EQ(BarsDone(e), c.barsDone);
        EXPECT_FALSE(Shown(e.statueUpgradeButtonObject[0])) << "one step a claim";
    }
}

TEST(Statues, OneStepPerChoiceHoweverManyGiftsWereClaimed) {
    GameFixture game;
    QuietZoo(game, 3);
    Events& e = EventsOf(game);
    ASSERT_TRUE(ClaimAttentionGift(game));
    // The first claim's step is left untaken, so the second claim arrives while one is still on
    // offer.
    game.scene().uiManager->StatuePanelClose();
    ASSERT_TRUE(ClaimAttentionGift(game));
    EXPECT_TRUE(Shown(e.statueUpgradeButtonObject[0])) << "closing the panel keeps the step on offer";
    ASSERT_TRUE(game.Press(game.scene().statuePanel.stepButtons[0]));
    EXPECT_EQ(e.statueProgress[0], 1);
    // The second claim added nothing to the waiting step: one press used up the offer and the next
    // is refused.
    EXPECT_FALSE(game.Press(game.scene().statuePanel.stepButtons[0]));
}

TEST(Statues, BiomesOpenWithTheSpeciesEverUnlocked) {
    struct Case { int unlockedOnce, biomes; };
    // One biome is open from the start and another opens at every fifth species, up to eight: 4
    // gives 1 + 0, 5 gives 1 + 1, 34 gives 1 + 6, and 40 would give 9 but stays at 8.
    const Case cases[] = {{1, 1}, {4, 1}, {5, 2}, {9, 2}, {10, 3}, {34, 7}, {35, 8}, {40, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE("species ever unlocked: " + std::to_string(c.unlockedOnce));
        GameFixture game;
        QuietZoo(game, 3);
        Events& e = EventsOf(game);
        // The count is set apart from the three species the zoo holds, and before the claim, after
        // which the open biomes are read.
        game.scene().stats->animalsUnlockedOnce = c.unlockedOnce;
        ASSERT_TRUE(ClaimAttentionGift(game));
        EXPECT_EQ(e.biomesUnlocked, c.biomes);
        // Level 0 has two names: this one with no steps done, and "Under Construction" after the
        // first step.
        EXPECT_EQ(e.statueLevelText[0]->text, "Not Started");
        for (int k = 0; k < 8; ++k) {
            EXPECT_EQ(Shown(e.statueBiomePanel[static_cast<std::size_t>(k)]), k < c.biomes) << "row " << k;
            EXPECT_EQ(Shown(e.statueUpgradeButtonObject[static_cast<std::size_t>(k)]), k < c.biomes)
                << "step " << k;
        }
    }
}

TEST(Statues, StepsOutsideTheBiomesOrAtTheTopAreIgnored) {
    struct Case { const char* why; int biome, level; };
    const Case cases[] = {{"a biome index below 0", -1, 0}, {"a biome index past 7", 8, 0}, {"a Magma statue", 0, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GameFixture game;
        Events& e = ForestStatueAt(game, c.level, 0);
        // StatueUpgrade takes its biome from this static selection, so it is set first. Calling
        // the step directly gets past the buttons, which could not name a biome of -1 or 8.
        IntSelect::rareAnimalInt = c.biome;
        e.StatueUpgrade();
        // For the two bad indexes, the forest statue shows that the step was not redirected to
        // biome 0.
        EXPECT_EQ(e.statueLevel[0], c.level);
        EXPECT_EQ(e.statueProgress[0], 0);
    }
}

TEST(Statues, EachLevelSpeedsUpItsBiomesBreeding) {
    GameFixture game;
    QuietZoo(game, 6);  // species 0 to 4 in the forest, species 5 in the swamp
    Events& e = EventsOf(game);
    const float forest = game.row(0).matingSpeed;
    const float swamp = game.row(5).matingSpeed;
    e.statueLevel[0] = 0;
    // With two of the three first steps done, a single claim reaches level 1. Both speeds were
    // read beforehand, with the forest at no bonus.
    e.statueProgress[0] = 2;
    ASSERT_TRUE(ClaimAttentionGift(game));
    ASSERT_TRUE(game.Press(game.scene().statuePanel.stepButtons[0]));
    ASSERT_EQ(e.statueLevel[0], 1);
    // A lower matingSpeed means faster breeding: the bonus divides it by 1.04, so multiplying by
    // 1.04 gives the old value back, give or take float rounding. The swamp row must stay exactly
    // equal.
    EXPECT_FLOAT_EQ(game.row(0).matingSpeed * 1.04f, forest);
    EXPECT_EQ(game.row(5).matingSpeed, swamp);
}

TEST(Statues, AllAtMagmaNoLongerOpenThePanel) {
    GameFixture game;
    QuietZoo(game, 3);
    Events& e = EventsOf(game);
    e.statueLevel.assign(8, 6);
    // Seven statues are at the top and the last is one step short, so the next press completes the
    // set.
    e.statueLevel[7] = 5;
    e.statueProgress[7] = 15;
    e.StatuesMaxedCheck();
    ASSERT_FALSE(e.statuesMaxedBool);
    // The last biome's step is offered only once 35 species have been unlocked, and the zoo itself
    // has three.
    game.scene().stats->animalsUnlockedOnce = 40;
    ASSERT_TRUE(ClaimAttentionGift(game));
    ASSERT_TRUE(game.Press(game.scene().statuePanel.stepButtons[7]));
    EXPECT_TRUE(e.statuesMaxedBool);
    // Without this close, the open flag from the first claim would still be set, and the final
    // check could not tell whether the second claim opened the panel.
    game.scene().uiManager->StatuePanelClose();
    ASSERT_TRUE(ClaimAttentionGift(game));
    EXPECT_FALSE(UIManager::statuePanelOpen);
}

TEST(Statues, LevelsProgressAndGiftCountersSurviveASaveAndLoad) {
    TempFolder dir;
    // These are declared outside the block so that the times outlive the first game, which is gone
    // before the second starts on the same folder.
    platform::DateTime freeTime, adTime, dailyTime;
    {
        GameFixture game(FixtureOptions{.dataDir = dir.path()});
        QuietZoo(game, 3);
        Events& e = EventsOf(game);
        // The values differ between most biomes, so levels or steps loaded into the wrong place
        // show up.
        e.statueLevel = {1, 2, 3, 4, 5, 6, 0, 0};
        e.statueProgress = {5, 9, 0, 15, 1, 0, 2, 0};
        Events::freeGiftCount = 7;
        Events::freeGiftTotalValue = 1234.5f;
        Events::freeGiftTotalValueGem = 21;
        // Each chained assignment keeps the very instant given to the game, as a second call to
        // Now could differ. The three offsets differ, so swapped times would be noticed.
        freeTime = Events::eventFreeGiftStartTime = platform::DateTime::Now().AddMinutes(-5.0);
        adTime = Events::eventFreeAdGiftStartTime = platform::DateTime::Now().AddMinutes(-2.0);
        dailyTime = Events::eventDailyGiftStartTime = platform::DateTime::Now().AddHours(-3.0);
        game.Quit();
    }
    GameFixture game(FixtureOptions{.dataDir = dir.path()});
    Events& e = EventsOf(game);
    EXPECT_EQ(e.statueLevel, (std::vector<int>{1, 2, 3, 4, 5, 6, 0, 0}));
    EXPECT_EQ(e.statueProgress, (std::vector<int>{5, 9, 0, 15, 1, 0, 2, 0}));
    // The test sets no bonuses itself: 0.24 has to follow from level 6 at index 5, and 0.12 from
    // level 3 at index 2.
    EXPECT_EQ(e.statueBenefit[5], 0.24f);
    EXPECT_EQ(e.statueBenefit[2], 0.12f);
    EXPECT_EQ(Events::freeGiftCount, 7);
    EXPECT_EQ(Events::freeGiftTotalValue, 1234.5f);
    EXPECT_EQ(Events::freeGiftTotalValueGem, 21);
    EXPECT_EQ(Events::eventFreeGiftStartTime, freeTime);
    EXPECT_EQ(Events::eventFreeAdGiftStartTime, adTime);
    EXPECT_EQ(Events::eventDailyGiftStartTime, dailyTime);
}

// The zoo map's statues (scene data of the map): hidden at level 0, else in their level's colour.
TEST(Statues, TheMapShowsEveryStartedStatueInItsLevelsColour) {
    GameFixture game;
    QuietZoo(game, 3);
    Events& e = EventsOf(game);
    platform::ScreenObject* map = game.scene().overlays.statue.panel->AddChild("TestMap");
    for (std::size_t k = 0; k < 8; ++k) {
        e.statueMapObject[k] = map->AddChild("MapStatue" + std::to_string(k));
        e.statueMapObject[k]->AddImage();
    }
    e.statueLevel = {0, 1, 2, 3, 4, 5, 6, 0};
    // Biome 0 has two steps done but is still at level 0, so its map statue must stay hidden.
    e.statueProgress = {2, 0, 0, 0, 0, 0, 0, 0};
    e.StatueMapUpdate();
    game.scene().uiManager->StatuePanelOpen();
    for (std::size_t k = 0; k < 8; ++k) {
        SCOPED_TRACE("biome " + std::to_string(k));
        const int level = e.statueLevel[k];
        EXPECT_EQ(e.statueMapObject[k]->activeSelf(), level > 0);
        // Colours start at level 1, so level 1 uses entry 0 and level 6 entry 5. The guard matters
        // because level 0 would turn -1 into a huge index.
        if (level > 0) EXPECT_EQ(e.statueMapObject[k]->image()->color(), e.statueColor[static_cast<std::size_t>(level - 1)]);
    }
}

}  // namespace
