// The breeding tick against its draw, the birth and death chances, the capacity, and the
// breeding interval with its bonuses and the game speed.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "app/Scene.h"
#include "persistence/PlayerData.h"
#include "persistence/SaveLoad.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "progression/Boosts.h"
#include "progression/RareAnimals.h"
#include "progression/Species.h"
#include "simulation/ItemManager.h"
#include "simulation/Money.h"
#include "simulation/SpeedControl.h"
#include "simulation/Stats.h"
#include "simulation/UIUpdates.h"
#include "support/GameFixture.h"

using testing_support::FixtureOptions;
using testing_support::GameFixture;
using testing_support::TempFolder;

namespace {
constexpr float kUnset = -1.0f;
}

TEST(BreedingTick, DrawAgainstBothChances) {
    struct Case {
        const char* why;
        int count, maxCount;
        float deathEvent;    // death-chance event bonus before the tick
        float birth, death;  // chances forced for the tick (kUnset: from the formula)
        int draw;
        bool shinigami;
        int wantCount, wantBorn, wantDead;
        float wantCashGain;
    };
    const Case cases[] = {
        // 180 animals of species 0: birth 60.00 %, death 16.22 %.
        {"birth wins", 180, 1000, 0, kUnset, kUnset, 40, false, 181, 1, 0, 0},
        {"both above the draw: counted, unchanged", 180, 1000, 0, kUnset, kUnset, 10, false, 180, 1, 1, 0},
        {"both above the draw with Shinigami pays the death cash", 180, 1000, 0, kUnset, kUnset, 10, true, 180, 1, 1,
         0.6f},
        {"death wins and the recomputed chance counts again", 10, 1000, 59, kUnset, kUnset, 40, false, 9, 0, 2, 0},
        {"the last animal dies once", 1, 1000, 59, kUnset, kUnset, 40, false, 0, 0, 1, 0},
        {"draw equal to the birth chance", 10, 1000, 0, 40, 20, 40, false, 10, 0, 0, 0},
        {"draw equal to the death chance", 10, 1000, 0, 60, 40, 40, false, 10, 1, 0, 0},
        {"a chance of exactly 100 does not breed on 100", 10, 1000, 0, 100, 0, 100, false, 10, 0, 0, 0},
        {"full enclosure: no birth, none counted", 100, 100, 0, kUnset, kUnset, 30, false, 100, 0, 0, 0},
        {"full enclosure: deaths still counted", 100, 100, 0, kUnset, kUnset, 5, false, 100, 0, 1, 0},
        {"one animal never breeds but its death is counted", 1, 100, 0, kUnset, kUnset, 0, false, 1, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GameFixture game;
        game.ClearLastingBonuses();
        ItemManager& row = game.row(0);
        row.maxCount = c.maxCount;
        row.deathRateEventBoost = c.deathEvent;
        game.SetCount(0, c.count);
        if (c.birth != kUnset) row.birthRate = c.birth;
        if (c.death != kUnset) row.deathRate = c.death;
        if (c.shinigami) {
            game.scene().rareAnimals->animalUnlockedBool[8] = true;
            game.scene().rareAnimals->currentBenefit[8] = 0.4f;
        }
        const float cashBefore = Money::cash;
        game.random().Push({c.draw});
        row.BirthDeath();
        EXPECT_EQ(row.count, c.wantCount);
        EXPECT_EQ(row.animalsBorn, c.wantBorn);
        EXPECT_EQ(row.animalsDead, c.wantDead);
        EXPECT_FLOAT_EQ(Money::cash, cashBefore + c.wantCashGain);
        EXPECT_FLOAT_EQ(game.scene().rareAnimals->cashEarnedFromShinigami[0], c.wantCashGain);
        const std::string capacity = c.maxCount == 1000 ? "1,000" : std::to_string(c.maxCount);
        EXPECT_EQ(game.rowView(0).count->text, std::to_string(c.wantCount) + " / " + capacity);
    }
}

TEST(BreedingTick, LoopTicksOnTheDrawsAndCountersSaturate) {
    GameFixture game;
    game.ClearLastingBonuses();
    game.random().fallback = 50;  // every later draw is 50
    ItemManager& row = game.row(0);
    row.maxCount = 100000;
    game.SetCount(0, 180);  // birth 60 % > 50 > death 16 %: every tick of species 0 is a birth
    row.animalsBorn = INT_MAX - 2;
    // A new player's interval: 1.2 s less the start bonus of 0.7, 0.36 s, ending on the 22nd frame.
    EXPECT_FLOAT_EQ(row.matingSpeed, (1.0f - 0.7f) * 1.2f);
    game.Advance(3.7);  // ten ticks
    EXPECT_EQ(row.animalsBorn, INT_MAX);
    EXPECT_NEAR(row.count, 190, 1);
    EXPECT_EQ(game.rowView(0).count->text, std::to_string(row.count) + " / 100,000");
}

TEST(BreedingLoop, OneLoopPerRowAfterALoadAndAtANewGame) {
    for (const bool load : {true, false}) {
        SCOPED_TRACE(load ? "after a load" : "a new game");
        TempFolder dir;
        const int owned = load ? 3 : 1;
        if (load) {
            persistence::PlayerData d;
            d.versionNumber = 88;
            d.speciesOwned = owned;
            d.animalsUnlockedOnce = owned;
            for (int k = 0; k < owned; ++k) {
                (*d.animCount)[k] = 180;
                (*d.animencBoostLevel)[k] = 4;  // room for 1,100
                (*d.animMaxCount)[k] = 1100;
            }
            ASSERT_TRUE(platform::Files::WriteAtomic(dir.path() + "/playerInfo.dat", persistence::WritePlayerData(d)));
        }
        GameFixture game(FixtureOptions{.startUp = false, .dataDir = dir.path()});
        // Every draw is 0: with two or more animals each tick counts one birth and one death and
        // leaves the population as it is, so a row's born counter counts its ticks.
        game.random().fallback = 0;
        game.StartUp();
        // Without the skins every game has, so that every row breeds at one interval (the skins'
        // bonus, set at the skins' start step, applies from a loop's next wait on).
        Species& species = *game.scene().species;
        for (auto& tiers : species.speciesUnlocked) tiers = {false, false, false, false};
        species.CalculateAllSpeciesBonuses();
        if (!load) {
            game.row(0).maxCount = 1100;
            game.SetCount(0, 180);
        }
        // The loop's first tick runs when it starts, once: the start step starts no second loop
        // and restarts none (a new game's species 0 had no animals yet at its first tick).
        for (int k = 0; k < owned; ++k) EXPECT_EQ(game.row(k).animalsBorn, load ? 1 : 0) << k;

        // Then one tick per interval: a wait ends on the first frame at or past its length.
        const float interval = game.row(0).matingSpeed;
        const int framesPerTick = static_cast<int>(std::ceil(interval / GameFixture::kFrame));
        ASSERT_GT(framesPerTick, 1);
        int before[3] = {};
        for (int k = 0; k < owned; ++k) before[k] = game.row(k).animalsBorn;
        game.Frames(10 * framesPerTick + framesPerTick / 2);  // mid-way between two ticks
        for (int k = 0; k < owned; ++k) {
            SCOPED_TRACE(k);
            const ItemManager& row = game.row(k);
            EXPECT_FLOAT_EQ(row.matingSpeed, interval);
            EXPECT_EQ(row.animalsBorn - before[k], 10) << interval << " s";
            EXPECT_EQ(row.animalsDead, row.animalsBorn);
            EXPECT_EQ(row.count, 180);
        }
    }
}

TEST(BirthDeathChances, SpeciesLevelsAndCounts) {
    struct Case {
        const char* why;
        int species, count, brLevel, drLevel;
        float birthEvent, birthBenefit, deathBenefit;
        const char* birth;
        const char* death;
        float birthRate;
    };
    const Case cases[] = {
        {"no animals", 0, 0, 0, 0, 0, 0, 0, "0 %", "0 %", 0.0f},
        {"one animal", 0, 1, 0, 0, 0, 0, 0, "0 %", "0.13 %", 0.0f},
        {"10 animals", 0, 10, 0, 0, 0, 0, 0, "7.69 %", "1.30 %", 7.6923075f},
        {"100 animals", 0, 100, 0, 0, 0, 0, 0, "45.45 %", "10.53 %", 45.454544f},
        {"1,000 animals", 0, 1000, 0, 0, 0, 0, 0, "89.29 %", "36.36 %", 89.28571f},
        {"birth level 1", 0, 10, 1, 0, 0, 0, 0, "8.47 %", "1.30 %", 8.474576f},
        {"death level 2", 0, 10, 0, 2, 0, 0, 0, "7.69 %", "1.08 %", 7.6923075f},
        {"species 5 pays its difficulty", 5, 100, 0, 0, 0, 0, 0, "10.49 %", "10.63 %", 10.486111f},
        {"species 39 cannot breed with two", 39, 2, 0, 0, 0, 0, 0, "0 %", "32.50 %", 0.0f},
        {"above 100 is stored as 100", 0, 100, 0, 0, 80, 0, 0, "100 %", "10.53 %", 100.0f},
        {"mermaid points", 0, 10, 0, 0, 0, 6, 0, "13.69 %", "1.30 %", 13.692307f},
        {"a negative death bonus stops at 0", 0, 10, 0, 0, 0, 0, -6, "7.69 %", "0 %", 7.6923075f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GameFixture game;
        Stats::speciesOwned = 40;
        ItemManager& row = game.row(c.species);
        row.brBoostLevel = c.brLevel;
        row.drBoostLevel = c.drLevel;
        row.birthRateEventBoost = c.birthEvent;
        game.scene().rareAnimals->currentBenefit[1] = c.birthBenefit;
        game.scene().rareAnimals->currentBenefit[2] = c.deathBenefit;
        row.count = c.count;
        // All species at once, in index order: a later species' difficulty never reaches an earlier one.
        game.scene().uiUpdates->BirthRateUpdate();
        game.scene().uiUpdates->DeathRateUpdate();
        EXPECT_EQ(game.rowView(c.species).birthRate->text, c.birth);
        EXPECT_EQ(game.rowView(c.species).deathRate->text, c.death);
        EXPECT_FLOAT_EQ(row.birthRate, c.birthRate);
    }
}

TEST(BirthDeathChances, BirthBoostOverridesItsSpecies) {
    GameFixture game;
    Boosts::animalBoostActive = true;
    Boosts::animalBoostAnimal = 0;
    game.SetCount(0, 0);
    EXPECT_EQ(game.row(0).birthRate, 100.0f);
    EXPECT_EQ(game.rowView(0).birthRate->text, "100 %");
}

TEST(Capacity, LevelsAndFactor) {
    struct Case {
        int level;
        float factor;
        int capacity;
        const char* label;
    };
    const Case cases[] = {
        {0, 1.0f, 100, "0 / 100"},   {1, 1.0f, 200, "0 / 200"},    {2, 1.0f, 400, "0 / 400"},
        {3, 1.0f, 700, "0 / 700"},   {4, 1.0f, 1100, "0 / 1,100"}, {5, 1.0f, 1600, "0 / 1,600"},
        {1, 2.0f, 400, "0 / 400"},   {0, 1.5f, 150, "0 / 150"},    {0, 1.005f, 100, "0 / 100"},
        // The bracket is 5,000,500,100 here: worked out in 64 bits and saturated into 32.
        {10000, 1.0f, INT_MAX, "0 / 2,147,483,647"},
        // From 429,496,730 on the bracket passes the 64-bit range too: it saturates there.
        {429496729, 1.0f, INT_MAX, "0 / 2,147,483,647"},
        {429496730, 1.0f, INT_MAX, "0 / 2,147,483,647"},
        {429496731, 4.0f, INT_MAX, "0 / 2,147,483,647"},
        {INT_MAX, 1.0f, INT_MAX, "0 / 2,147,483,647"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        GameFixture game;
        game.row(3).encBoostLevel = c.level;
        game.scene().rareAnimals->currentBenefit[10] = c.factor;
        game.scene().uiUpdates->i = 3;
        game.scene().uiUpdates->EnclosureUpdateSingleAnimal();
        EXPECT_EQ(game.row(3).maxCount, c.capacity);
        EXPECT_EQ(game.rowView(3).count->text, c.label);
    }
}

TEST(BreedingInterval, BonusesFactorsAndGameSpeed) {
    struct Case {
        const char* why;
        int zoosSold, speciesOwned, unlockedOnce;
        float matingBoost, skin;
        int speed;
        float interval;
        float visible;
    };
    const Case cases[] = {
        {"neutral", 0, 1, 4, 0.0f, 1.0f, 1, 1.2f, 1.0f},
        {"two zoos sold, four species", 2, 4, 4, 0.0f, 1.0f, 1, 1.2f, 1.0f},
        {"two zoos sold, five species", 2, 5, 5, 0.0f, 1.0f, 1, 1.25f, 1.0f},
        {"five zoos sold, five species, boost", 5, 5, 5, 0.3f, 1.0f, 1, 1.0f / 1.3f * 1.5f, 1.3f},
        {"new player with the boost", 0, 1, 1, 0.3f, 1.0f, 1, (1.0f - 0.7f) / 1.3f * 1.2f, 1.3f},
        {"second species", 0, 2, 2, 0.0f, 1.0f, 1, (1.0f - 0.6f) * 1.2f, 1.0f},
        {"speed 16", 0, 1, 4, 0.0f, 1.0f, 16, 1.2f / 16.0f, 1.0f},
        {"speed 4 of a new player", 0, 1, 1, 0.3f, 1.0f, 4, (1.0f - 0.7f) / 1.3f * 1.2f / 4.0f, 1.3f},
        {"legendary skin", 0, 1, 4, 0.0f, 10.0f, 1, 1.0f / 10.0f * 1.2f, 10.0f},
        {"a skin below 1 counts as 1", 0, 1, 4, 0.0f, 0.0f, 1, 1.2f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GameFixture game;
        game.ClearLastingBonuses();
        Stats::zoosSold = c.zoosSold;
        Stats::speciesOwned = c.speciesOwned;
        SaveLoad::matingSpeedBonusAtGameStart = SaveLoad::MatingSpeedBonusFor(c.unlockedOnce);
        Boosts::matingBoost = c.matingBoost;
        game.scene().species->speciesBonusTotal[0] = c.skin;
        if (c.speed != 1) {
            EXPECT_TRUE(game.PressSpeed(c.speed));
        } else {
            game.scene().boosts->MatingSpeedCalc();
        }
        EXPECT_FLOAT_EQ(game.row(0).matingSpeed, c.interval);
        EXPECT_FLOAT_EQ(game.row(0).matingSpeedVisible, c.visible);
        EXPECT_FLOAT_EQ(game.row(0).matingSpeedRefresh.seconds, c.interval);
        EXPECT_GE(game.scene().species->speciesBonusTotal[0], 1.0f);
    }
}

TEST(BreedingInterval, EarlyGameBonusTable) {
    const std::pair<int, float> cases[] = {{0, 0.0f}, {1, 0.7f}, {2, 0.6f}, {3, 0.3f}, {4, 0.0f}, {12, 0.0f}};
    for (auto [unlocked, bonus] : cases) EXPECT_FLOAT_EQ(SaveLoad::MatingSpeedBonusFor(unlocked), bonus) << unlocked;
}

TEST(BreedingInterval, RefreshEveryFiveSecondsAndSpeedResetsAtStart) {
    GameFixture game;
    game.ClearLastingBonuses();
    EXPECT_EQ(SpeedControl::gameSpeed, 1.0f);
    // A new game: the start bonus 0.7 of a first species.
    EXPECT_FLOAT_EQ(SaveLoad::matingSpeedBonusAtGameStart, 0.7f);
    Boosts::matingBoost = 0.3f;
    game.Advance(4.9);
    EXPECT_FLOAT_EQ(game.row(0).matingSpeed, (1.0f - 0.7f) * 1.2f);
    game.Advance(0.2);
    EXPECT_FLOAT_EQ(game.row(0).matingSpeed, (1.0f - 0.7f) / 1.3f * 1.2f);
    // Only owned species follow the refresh: species 5 keeps the interval of its start step.
    // (a new game's interval, with the permanent boost and Pigasus).
    EXPECT_FLOAT_EQ(game.row(5).matingSpeed, (1.0f - 0.7f) / 1.3f / 1.15f * 1.2f);
}

TEST(BreedingInterval, SpeedButtonsAndTheirValues) {
    struct Case {
        int buttonValue;
        float gameSpeed;
    };
    const Case cases[] = {{1, 1}, {2, 2}, {3, 1}, {4, 4}, {8, 8}, {16, 16}, {32, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buttonValue);
        GameFixture game;
        game.ClearLastingBonuses();
        SpeedControl* control = game.scene().speedBar.controls[4];
        control->speed = c.buttonValue;
        EXPECT_TRUE(game.Press(game.scene().speedBar.buttons[4]));
        EXPECT_EQ(SpeedControl::gameSpeed, c.gameSpeed);
        EXPECT_FLOAT_EQ(game.row(0).matingSpeed, (1.0f - 0.7f) * 1.2f / c.gameSpeed);
    }
}

TEST(BreedingInterval, SpeedChangesTheTickRateFromTheNextWait) {
    GameFixture game;
    game.random().fallback = 50;
    ItemManager& row = game.row(0);
    row.maxCount = 100000;
    game.SetCount(0, 180);  // every tick is a birth
    EXPECT_TRUE(game.PressSpeed(16));
    // A new game's interval: 1.2 s less the start bonus 0.7, divided by the permanent boost 1.3
    // and Pigasus's 1.15: 0.2408 s.
    game.Advance(0.23);  // the running wait keeps its length
    EXPECT_EQ(row.animalsBorn, 0);
    game.Advance(0.52);
    // The tick on the 15th frame, then 0.01505 s waits, each ending on the next frame: 30 more
    // by 0.75 s.
    EXPECT_NEAR(row.animalsBorn, 31, 1);
}

TEST(BreedingInterval, AnIntervalThatIsNotPositiveNeverFreezesTheLoop) {
    const float boosts[] = {-1.0f, -2.0f};  // a division by zero; a negative interval
    for (float boost : boosts) {
        SCOPED_TRACE(boost);
        GameFixture game;
        game.random().fallback = 50;
        ItemManager& row = game.row(0);
        row.maxCount = 100000;
        game.SetCount(0, 180);
        Boosts::matingBoost = boost;
        game.scene().boosts->MatingSpeedCalc();
        EXPECT_GT(row.matingSpeed, 0.0f);
        EXPECT_TRUE(std::isfinite(row.matingSpeed));
        ASSERT_FALSE(platform::Log::Recent().empty());
        EXPECT_EQ(platform::Log::Recent().back().level, platform::Log::Level::Warning);
        const int before = row.animalsBorn;
        game.Advance(2.0);
        EXPECT_GT(row.animalsBorn, before + 30);  // about one tick a frame once the old wait ends
    }
}

TEST(MatingRateText, SummaryLineEveryTwoSeconds) {
    GameFixture game;
    // Every game breeds x1.15 (Pigasus) and x1.3 (the permanent boost).
    EXPECT_EQ(game.scene().speedBar.matingRateText->text, "1.50 / sec");
    Boosts::matingBoost = 0.0f;
    game.Advance(1.9);
    EXPECT_EQ(game.scene().speedBar.matingRateText->text, "1.50 / sec");
    game.Advance(0.2);
    EXPECT_EQ(game.scene().speedBar.matingRateText->text, "1.15 / sec");
}
