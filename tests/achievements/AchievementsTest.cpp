// The achievement catalogue, the 5 s checker, the checks the counted actions call, the special
// achievements, loading the flags back and the waiting gem rewards.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "achievements/Achievements.h"
#include "persistence/SaveLoad.h"
#include "platform/DateTime.h"
#include "progression/RareAnimals.h"
#include "simulation/AnimalUnlock.h"
#include "simulation/Build.h"
#include "simulation/ItemManager.h"
#include "simulation/Money.h"
#include "simulation/Stats.h"
#include "simulation/Visitors.h"
#include "support/GameFixture.h"

using platform::DateTime;
using platform::TimeSpan;
using testing_support::FixtureOptions;
using testing_support::GameFixture;
using testing_support::TempFolder;

namespace {

// A fresh zoo whose game began just now, with nothing that meets any tier: the first species'
// starting animals removed and no cash, so the zoo value is 0.
struct Zoo {
    GameFixture game;
    Achievements& a = *game.scene().achievements;
    Stats& stats = *game.scene().stats;

    Zoo() {
        stats.zooStart = DateTime::Now();
        for (int k = 0; k < 40; ++k) game.row(k).count = 0;
        Money::cash = 0.0f;
        game.scene().rareAnimals->rareAnimalsOwned = 0;  // every player starts with two
    }
    std::string shownText() const { return a.achievementDescriptionDisplay->text; }
    std::string shownPicture() const { return a.myImageComponent->sprite; }
};

enum Family {
    kZooValue, kTrades, kSpeciesOwned, kAnimalUpgrades, kImprovements, kBoosts, kZooAge, kAnimalsBorn,
    kAnimalsSold, kZoosSold, kVisitorIncome, kRareAnimalsOwned, kFossilsSpent
};

float Below(float v) { return std::nextafter(v, 0.0f); }

}  // namespace

TEST(AchievementCatalogue, TextsFlagsAndPictureSlots) {
    struct SpeciesCase {
        int k;
        const char* text100;
        bool* flag100;
        int slot100;
    };
    const SpeciesCase species[] = {
        {0, "Own 100 Dung Beetles", &Achievements::achievementDungBeetleCount100, 0},
        {3, "Own 100 Snakes", &Achievements::achievementMeerkatCount100, 9},
        {4, "Own 100 Rabbits", &Achievements::achievementSnakeCount100, 12},
        {34, "Own 100 Whales", &Achievements::achievementPandaCount100, 102},
        {35, "Own 100 Cheetahs", &Achievements::achievementAnimal35Count100, 127},
        {37, "Own 100 Lions", &Achievements::achievementAnimal37Count100, 133},
        {38, "Own 100 Siberian Tigers", &Achievements::achievementAnimal38Count100, 185},
        {39, "Own 100 Humans", &Achievements::achievementAnimal39Count100, 188},
    };
    for (const SpeciesCase& c : species) {
        SCOPED_TRACE(c.k);
        EXPECT_EQ(Achievements::SpeciesAchievementText(c.k, 0), c.text100);
        EXPECT_EQ(&Achievements::SpeciesAchievementFlag(c.k, 0), c.flag100);
        EXPECT_EQ(Achievements::SpeciesAchievementSlot(c.k, 0), c.slot100);
        EXPECT_EQ(Achievements::SpeciesAchievementSlot(c.k, 2), c.slot100 + 2);
    }
    EXPECT_EQ(Achievements::SpeciesAchievementText(39, 1), "Own 1,000 Humans");
    EXPECT_EQ(Achievements::SpeciesAchievementText(13, 2), "Own 10,000 Platypus");
    EXPECT_EQ(&Achievements::SpeciesAchievementFlag(39, 2), &Achievements::achievementAnimal39Count10000);

    EXPECT_EQ(Achievements::FamilyAchievementText(kZooValue, 3), "Zoo Value of $1 Quadrillion (q)");
    EXPECT_EQ(&Achievements::FamilyAchievementFlag(kZooValue, 5), &Achievements::achievementZooValues);
    EXPECT_EQ(Achievements::FamilyAchievementText(kVisitorIncome, 6), "Have visitor income of $ 200 Tri / sec");
    EXPECT_EQ(Achievements::FamilyAchievementText(kRareAnimalsOwned, 0), "Purchase 1 Rare Animals");
    EXPECT_EQ(&Achievements::FamilyAchievementFlag(kRareAnimalsOwned, 6), &Achievements::achievementPermImprovementCount7);
    EXPECT_EQ(Achievements::FamilyAchievementText(kZoosSold, 0), "Sold a Zoo");
    EXPECT_EQ(Achievements::FamilyAchievementSlot(kAnimalUpgrades, 0), 136);
    EXPECT_EQ(Achievements::FamilyAchievementSlot(kFossilsSpent, 6), 211);
    EXPECT_EQ(Achievements::FamilyGoalsRow(kZooValue), 2);
    EXPECT_EQ(Achievements::FamilyGoalsRow(kZooAge), 7);
    EXPECT_EQ(Achievements::SpecialAchievementText(3), "A Zoo All to Myself");

    // Every picture slot but 105 belongs to exactly one achievement, and every flag to one.
    std::set<int> slots;
    std::set<const bool*> flags;
    for (int k = 0; k < 40; ++k)
        for (int t = 0; t < 3; ++t) {
            slots.insert(Achievements::SpeciesAchievementSlot(k, t));
            flags.insert(&Achievements::SpeciesAchievementFlag(k, t));
        }
    for (int f = 0; f < 13; ++f)
        for (int t = 0; t < 7; ++t) {
            slots.insert(Achievements::FamilyAchievementSlot(f, t));
            flags.insert(&Achievements::FamilyAchievementFlag(f, t));
        }
    for (int k = 0; k < 4; ++k) flags.insert(&Achievements::SpecialAchievementFlag(k));
    EXPECT_EQ(slots.size(), 211u);
    EXPECT_EQ(slots.count(105), 0u);
    EXPECT_EQ(*slots.begin(), 0);
    EXPECT_EQ(*slots.rbegin(), 211);
    EXPECT_EQ(flags.size(), 215u);
}

TEST(AchievementChecker, SpeciesTiersOwnedOrNot) {
    struct Case {
        int k;
        int count;
        int tiers;  // how many of the three unlock
    };
    // Species 5 is not owned in a new zoo: it is tested all the same.
    const Case cases[] = {{0, 99, 0}, {0, 100, 1}, {3, 999, 1}, {3, 1000, 2}, {5, 10000, 3}, {39, 25000, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.k << " " << c.count);
        Zoo zoo;
        zoo.game.row(c.k).count = c.count;
        zoo.a.AchievementsPass();
        EXPECT_EQ(Achievements::achievementCount, c.tiers);
        EXPECT_EQ(Achievements::FlagCount(), c.tiers);
        for (int t = 0; t < 3; ++t) EXPECT_EQ(Achievements::SpeciesAchievementFlag(c.k, t), t < c.tiers);
        if (c.tiers == 0) continue;
        // Several unlocks in one pass: the toast ends on the last one.
        EXPECT_EQ(zoo.a.achievementTitleDisplay->text, "Achievement");
        EXPECT_EQ(zoo.shownText(), Achievements::SpeciesAchievementText(c.k, c.tiers - 1));
        EXPECT_EQ(zoo.shownPicture(),
                  zoo.a.achievementSprite[Achievements::SpeciesAchievementSlot(c.k, c.tiers - 1)]);
        // A second pass counts nothing again.
        zoo.a.AchievementsPass();
        EXPECT_EQ(Achievements::achievementCount, c.tiers);
    }
}

TEST(AchievementChecker, EveryFamilyAtItsThresholds) {
    // How a test sets a family's value, and who checks it: the 5 s checker or the action's own check.
    // The thresholds are written out here, not read from the catalogue, so that a wrong one fails.
    struct FamilyCase {
        int family;
        std::array<float, 7> thresholds;
        std::function<void(Zoo&, float)> set;
        std::function<void(Achievements&)> check;
    };
    auto pass = [](Achievements& a) { a.AchievementsPass(); };
    const FamilyCase families[] = {
        // Two species owned, so that a million is not also Dung Beetle Paradise.
        {kZooValue, {1e6f, 1e9f, 1e12f, 1e15f, 1e18f, 1e21f, 1e24f},
         [](Zoo&, float v) {
             Stats::speciesOwned = 2;
             Money::cash = v;
         },
         pass},
        {kImprovements, {50, 200, 500, 1000, 2000, 5000, 10000}, [](Zoo&, float v) { Stats::improvementsPurchased = static_cast<int>(v); }, pass},
        {kRareAnimalsOwned, {1, 2, 3, 5, 7, 10, 13}, [](Zoo& z, float v) { z.game.scene().rareAnimals->rareAnimalsOwned = static_cast<int>(v); }, pass},
        {kVisitorIncome, {1e3f, 5e4f, 1e6f, 1e8f, 1e10f, 1e12f, 2e14f}, [](Zoo&, float v) { Visitors::incomePerSec = v; }, pass},
        {kZooAge, {360, 1440, 4320, 10080, 20160, 43200, 129600},
         [](Zoo& z, float v) { z.stats.zooStart = DateTime::Now().Add(TimeSpan::FromMinutes(-static_cast<double>(v))); },
         pass},
        // The born and sold totals add the current zoo's rows of owned species and the earlier zoos.
        {kAnimalsBorn, {10000, 50000, 250000, 1000000, 2500000, 10000000, 100000000},
         [](Zoo& z, float v) {
             z.game.row(0).animalsBorn = 1;
             z.stats.accumulatedAnimalsBorn = static_cast<int>(v) - 1;
         },
         pass},
        {kAnimalsSold, {1000, 50000, 250000, 1000000, 2000000, 5000000, 10000000},
         [](Zoo& z, float v) {
             z.game.row(0).animalsSold = static_cast<int>(v) - 1;
             z.stats.accumulatedAnimalsSold = 1;
         },
         pass},
        {kAnimalUpgrades, {100, 250, 1000, 2500, 5000, 10000, 25000}, [](Zoo&, float v) { Stats::upgradesPurchased = static_cast<int>(v); },
         [](Achievements& a) { a.UpgradeCountAchievementCheck(); }},
        {kBoosts, {3, 10, 25, 50, 100, 250, 500}, [](Zoo&, float v) { Stats::boostCount = static_cast<int>(v); },
         [](Achievements& a) { a.BoostCountAchievementCheck(); }},
        {kTrades, {3, 10, 25, 50, 75, 100, 200}, [](Zoo&, float v) { Stats::tradeCount = static_cast<int>(v); },
         [](Achievements& a) { a.TradeCountAchievementCheck(); }},
        {kSpeciesOwned, {5, 10, 15, 20, 25, 30, 35}, [](Zoo&, float v) { Stats::speciesOwned = static_cast<int>(v); },
         [](Achievements& a) { a.SpeciesOwnedAchievementCheck(); }},
        {kZoosSold, {1, 2, 3, 5, 10, 20, 50}, [](Zoo&, float v) { Stats::zoosSold = static_cast<int>(v); },
         [](Achievements& a) { a.SellZooAchievementCheck(); }},
        {kFossilsSpent, {50, 200, 500, 1000, 2500, 10000, 25000}, [](Zoo& z, float v) { z.game.scene().rareAnimals->totalFossilsSpent = static_cast<int>(v); },
         [](Achievements& a) { a.FossilsSpentAchievementCheck(); }},
    };
    for (const FamilyCase& f : families) {
        for (int tier = 0; tier < 7; ++tier) {
            SCOPED_TRACE(testing::Message() << "family " << f.family << " tier " << tier + 1);
            const float threshold = f.thresholds[static_cast<std::size_t>(tier)];
            EXPECT_EQ(Achievements::FamilyAchievementThreshold(f.family, tier), threshold);
            {
                // Just below the tier: only the tiers before it.
                Zoo zoo;
                // The single-precision values (the born and sold totals are float sums) sit one float
                // below; the counters one below.
                const bool single = f.family == kZooValue || f.family == kVisitorIncome ||
                                    f.family == kAnimalsBorn || f.family == kAnimalsSold;
                const float below = single ? Below(threshold) : threshold - 1.0f;
                f.set(zoo, below);
                f.check(zoo.a);
                EXPECT_EQ(Achievements::achievementCount, tier);
                EXPECT_FALSE(Achievements::FamilyAchievementFlag(f.family, tier));
            }
            {
                // At the tier: it and every tier before it, in one call, the last one shown.
                Zoo zoo;
                f.set(zoo, threshold);
                f.check(zoo.a);
                EXPECT_EQ(Achievements::achievementCount, tier + 1);
                EXPECT_EQ(Achievements::FlagCount(), tier + 1);
                for (int t = 0; t <= tier; ++t) EXPECT_TRUE(Achievements::FamilyAchievementFlag(f.family, t));
                EXPECT_EQ(zoo.shownText(), Achievements::FamilyAchievementText(f.family, tier));
                EXPECT_EQ(zoo.shownPicture(),
                          zoo.a.achievementSprite[Achievements::FamilyAchievementSlot(f.family, tier)]);
                f.check(zoo.a);
                EXPECT_EQ(Achievements::achievementCount, tier + 1);
            }
        }
    }
}

TEST(AchievementChecker, CountedActionsAreNotPolled) {
    // The families the counted actions check are left to them: the 5 s pass does not look.
    Zoo zoo;
    Stats::upgradesPurchased = 25000;
    Stats::boostCount = 500;
    Stats::tradeCount = 200;
    Stats::zoosSold = 50;
    zoo.game.scene().rareAnimals->totalFossilsSpent = 25000;
    zoo.a.AchievementsPass();
    EXPECT_EQ(Achievements::achievementCount, 0);
    // A trade check with no trade does nothing.
    Stats::tradeCount = 0;
    zoo.a.TradeCountAchievementCheck();
    EXPECT_EQ(Achievements::achievementCount, 0);
}

TEST(AchievementChecker, ComputesTheZooValueItCompares) {
    // A value left behind by another operation (here a sold zoo's 5 million) is not what counts:
    // the pass computes the zoo as it stands, 150 cash and nothing else.
    {
        Zoo zoo;
        Money::cash = 150.0f;
        Stats::totalZooValue = 5e6f;
        Stats::totalAnimalValue = 5e6f;
        zoo.a.AchievementsPass();
        EXPECT_FLOAT_EQ(Stats::totalZooValue, 150.0f);
        EXPECT_FALSE(Achievements::achievementZooValueMil);
        EXPECT_FALSE(Achievements::achievementDungBeetleParadise);
    }
    // And animals worth a million count although nothing has computed their value yet.
    {
        Zoo zoo;
        ItemManager& beetles = zoo.game.row(0);
        beetles.count = 50;
        beetles.sellPrice = 20000.0f;
        Stats::totalAnimalValue = 0.0f;
        zoo.a.AchievementsPass();
        EXPECT_FLOAT_EQ(Stats::totalZooValue, 1e6f);
        EXPECT_TRUE(Achievements::achievementZooValueMil);
    }
}

TEST(AchievementChecker, RunsEveryFiveSecondsFromFiveSecondsOn) {
    Zoo zoo;
    zoo.game.row(0).count = 100;
    zoo.game.Advance(4.9);
    EXPECT_FALSE(Achievements::achievementDungBeetleCount100);
    zoo.game.Advance(0.2);
    EXPECT_TRUE(Achievements::achievementDungBeetleCount100);
    zoo.game.row(1).count = 1000;
    zoo.game.Advance(4.8);
    EXPECT_FALSE(Achievements::achievementSpiderCount100);
    zoo.game.Advance(0.3);
    EXPECT_TRUE(Achievements::achievementSpiderCount1000);
    EXPECT_EQ(Achievements::achievementCount, 3);
}

TEST(AchievementChecker, SpeciesUnlockChecksSpeciesOwned) {
    Zoo zoo;
    Money::cash = 1e12f;
    for (int k = 1; k <= 4; ++k) {
        zoo.game.SetCount(k - 1, 50);
        zoo.game.scene().animalUnlock->animalUnlock();  // the handler of species k's "Build" button
    }
    EXPECT_EQ(Stats::speciesOwned, 5);
    EXPECT_TRUE(Achievements::achievementSpeciesOwned1);
    EXPECT_EQ(zoo.shownText(), "Own 5 Different Species");
}

TEST(AchievementChecker, LargeBuyMultiplierBarAbove20000) {
    struct Case {
        int count;
        bool large;
    };
    for (const Case c : {Case{20000, false}, Case{20001, true}}) {
        SCOPED_TRACE(c.count);
        Zoo zoo;
        zoo.game.row(0).count = c.count;
        zoo.a.AchievementsPass();
        EXPECT_EQ(SaveLoad::bottomPanelLargeActive, c.large);
    }
    // Only owned species count for the bar.
    Zoo zoo;
    zoo.game.row(7).count = 30000;
    zoo.a.AchievementsPass();
    EXPECT_FALSE(SaveLoad::bottomPanelLargeActive);
}

TEST(SpecialAchievements, ConditionsAndUnlocks) {
    // Dung Beetle Paradise: a million in a zoo of one species.
    for (int owned : {1, 2}) {
        SCOPED_TRACE(owned);
        Zoo zoo;
        Stats::speciesOwned = owned;
        Money::cash = 1e6f;
        zoo.a.AchievementsPass();
        EXPECT_EQ(Achievements::achievementDungBeetleParadise, owned == 1);
        if (owned == 1) {
            EXPECT_EQ(zoo.shownText(), "Dung Beetle Paradise");
            EXPECT_EQ(zoo.shownPicture(), zoo.a.mysteryAchievementSprite[2]);
            // With the first zoo-value tier in the same pass, in the checker's order: 2 achievements.
            EXPECT_EQ(Achievements::achievementCount, 2);
        }
    }
    // A Zoo All to Myself: more than 35 species while the drinks were never bought.
    struct Case {
        int owned;
        int drinksBought;
        bool unlocks;
    };
    for (const Case c : {Case{35, 0, false}, Case{36, 0, true}, Case{36, 1, false}}) {
        SCOPED_TRACE(testing::Message() << c.owned << " " << c.drinksBought);
        Zoo zoo;
        Build drinks;
        drinks.count = c.drinksBought;
        zoo.a.drinks = &drinks;
        Stats::speciesOwned = c.owned;
        zoo.a.AchievementsPass();
        EXPECT_EQ(Achievements::achievementNoVisitors, c.unlocks);
        if (c.unlocks) {
            EXPECT_EQ(zoo.shownText(), "A Zoo All to Myself");
        }
        zoo.a.drinks = nullptr;
    }
    // Conquer the World counts once, however often its control is pressed.
    {
        Zoo zoo;
        zoo.a.ConquerWorldAchievement();
        zoo.a.ConquerWorldAchievement();
        EXPECT_TRUE(Achievements::achievementConquerWorld);
        EXPECT_EQ(Achievements::achievementCount, 1);
        EXPECT_EQ(zoo.shownText(), "Conquer the World");
        zoo.a.RoboMonkeyApocalypseAchievement();
        EXPECT_TRUE(Achievements::achievementRoboMonkeyApocalypse);
        EXPECT_EQ(Achievements::achievementCount, 2);
        EXPECT_EQ(zoo.shownText(), "End the RoboMonkey Apocalypse");
        EXPECT_EQ(zoo.shownPicture(), zoo.a.mysteryAchievementSprite[0]);
    }
}

TEST(AchievementRewards, WaitingRewardsAndTheMarker) {
    struct Case {
        int count;
        int claimed;
        int waiting;
    };
    const Case cases[] = {{0, 0, 0}, {9, 0, 0}, {10, 0, 1}, {19, 0, 1}, {25, 0, 2}, {25, 1, 1}, {25, 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " " << c.claimed);
        Zoo zoo;
        Achievements::achievementCount = c.count;
        Achievements::rewardsClaimed = c.claimed;
        zoo.a.AchievementsPass();
        EXPECT_EQ(Achievements::rewardAvailableCount, c.waiting);
        EXPECT_EQ(zoo.a.achievementAvailableIcon->activeSelf(), c.waiting >= 1);
    }
}

TEST(AchievementRewards, NewGameClearsEverythingAtOnce) {
    Zoo zoo;
    Stats::speciesOwned = 2;
    zoo.game.row(0).count = 10000;
    zoo.game.row(0).sellPrice = 0.0f;
    Money::cash = 1e24f;
    Visitors::incomePerSec = 2e14f;
    Stats::improvementsPurchased = 10000;
    zoo.a.AchievementsPass();
    ASSERT_EQ(Achievements::achievementCount, 24);
    ASSERT_EQ(Achievements::rewardAvailableCount, 2);
    Achievements::rewardsClaimed = 1;
    zoo.game.scene().saveLoad->Reset();
    EXPECT_EQ(Achievements::FlagCount(), 0);
    EXPECT_EQ(Achievements::achievementCount, 0);
    EXPECT_EQ(Achievements::rewardsClaimed, 0);
    EXPECT_EQ(Achievements::rewardAvailableCount, 0);
    EXPECT_FALSE(zoo.a.achievementAvailableIcon->activeSelf());
}


TEST(AchievementLoading, SpeciesGroupsFollowTheSpeciesReached) {
    // Every species flag saved; on loading, the groups past the species the player has reached keep
    // what they had (nothing, at start-up).
    struct Case {
        int unlockedOnce;
        int lastRestored;  // species 0 .. lastRestored come back
    };
    const Case cases[] = {{1, 1}, {2, 1}, {3, 11}, {12, 11}, {13, 22}, {23, 22}, {24, 31}, {32, 31}, {33, 39}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unlockedOnce);
        TempFolder dir;
        {
            GameFixture game(FixtureOptions{.dataDir = dir.path()});
            for (int k = 0; k < 40; ++k)
                for (int t = 0; t < 3; ++t) Achievements::SpeciesAchievementFlag(k, t) = true;
            game.scene().stats->animalsUnlockedOnce = c.unlockedOnce;
            game.Quit();
        }
        GameFixture again(FixtureOptions{.dataDir = dir.path()});
        for (int k = 0; k < 40; ++k)
            for (int t = 0; t < 3; ++t) EXPECT_EQ(Achievements::SpeciesAchievementFlag(k, t), k <= c.lastRestored) << k;
    }
}

TEST(AchievementLoading, CountsFamiliesAndSpecialsComeBackAndNothingUnlocksUntilTheFirstPass) {
    TempFolder dir;
    {
        GameFixture game(FixtureOptions{.dataDir = dir.path()});
        Achievements::achievementCount = 23;
        Achievements::rewardsClaimed = 2;
        Achievements::achievementZooValueS = true;
        Achievements::achievementTime3 = true;
        Achievements::achievementFossilsSpent7 = true;
        Achievements::achievementTradeCount2 = true;
        Achievements::achievementRoboMonkeyApocalypse = true;
        Achievements::achievementNoVisitors = true;
        game.row(0).count = 100;
        game.Quit();
    }
    GameFixture again(FixtureOptions{.dataDir = dir.path()});
    Achievements& a = *again.scene().achievements;
    EXPECT_EQ(Achievements::achievementCount, 23);
    EXPECT_EQ(Achievements::rewardsClaimed, 2);
    EXPECT_TRUE(Achievements::achievementZooValueS);
    EXPECT_TRUE(Achievements::achievementTime3);
    EXPECT_TRUE(Achievements::achievementFossilsSpent7);
    EXPECT_TRUE(Achievements::achievementTradeCount2);
    EXPECT_TRUE(Achievements::achievementRoboMonkeyApocalypse);
    EXPECT_TRUE(Achievements::achievementNoVisitors);
    EXPECT_FALSE(Achievements::achievementConquerWorld);
    EXPECT_EQ(Achievements::FlagCount(), 6);
    // Loaded trade tiers are not unlocked again: ten trades add the first tier only.
    Stats::tradeCount = 10;
    a.TradeCountAchievementCheck();
    EXPECT_EQ(Achievements::achievementCount, 24);
    EXPECT_EQ(a.achievementDescriptionDisplay->text, "3 Trades Complete");
    // The species tier of the loaded 100 beetles waits for the first pass, 5 s after the start.
    again.Advance(4.9);
    EXPECT_FALSE(Achievements::achievementDungBeetleCount100);
    again.Advance(0.2);
    ASSERT_EQ(again.row(0).count, 100);
    EXPECT_TRUE(Achievements::achievementDungBeetleCount100);
    EXPECT_FALSE(Achievements::achievementDungBeetleCount1000);
}
