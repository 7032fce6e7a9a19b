// Money and weight forms, the currencies' labels, buying and selling with the buy multiplier,
// species unlocks and the developer cheats, through the scene.
#include <gtest/gtest.h>

#include <string>

#include "progression/RareAnimals.h"
#include "simulation/BuyMultiplier.h"
#include "simulation/ItemManager.h"
#include "simulation/Money.h"
#include "simulation/NumberConverter.h"
#include "persistence/SaveLoad.h"
#include "simulation/Stats.h"
#include "support/GameFixture.h"

using testing_support::FixtureOptions;
using testing_support::GameFixture;

// The form is chosen from the value before rounding: 999.996 is below 1,000, so it keeps two
// decimals and becomes 1,000.00, and 999,999.5 is below a million, so it becomes 1,000,000 rather
// than 1.00 Mil. Negative values keep the two-decimal form even at -5e9. Weights come in grams:
// 2,500 g is 2.5 kg and is written 3 kg.
TEST(NumberForms, MoneyAndWeightAgainstTheTable) {
    GameFixture game;
    NumberConverter* nc = NumberConverter::instance;
    ASSERT_EQ(nc, game.scene().numberConverter);
    struct Case {
        float value;
        bool weight;
        const char* text;
    };
    const Case cases[] = {
        {0.5f, false, "0.50"},           {150.0f, false, "150.00"},        {999.996f, false, "1,000.00"},
        {1234.5f, false, "1,235"},       {999999.0f, false, "999,999"},    {999999.5f, false, "1,000,000"},
        {1e6f, false, "1.00 Mil"},       {2500000.0f, false, "2.50 Mil"},  {999999000.0f, false, "1000.00 Mil"},
        {1.5e9f, false, "1.50 Bil"},     {1e12f, false, "1.00 Tri"},       {4.2e15f, false, "4.20 q"},
        {5e18f, false, "5.00 Q"},        {6e21f, false, "6.00 s"},         {7e24f, false, "7.00 S"},
        {1e29f, false, "100.00 O"},      {1e30f, false, "1.00 N"},         {1e33f, false, "1.00 D"},
        {2.5e35f, false, "250.00 D"},    {-5000.0f, false, "-5,000.00"},   {-5e9f, false, "-5,000,000,000.00"},
        {500.0f, true, "500.00 g"},      {2500.0f, true, "3 kg"},          {1.5e9f, true, "1.50 x 10^6 kg"},
        {1e30f, true, "1.00 x 10^27 kg"}, {2e12f, true, "2.00 x 10^9 kg"},
    };
    for (const Case& c : cases) EXPECT_EQ(nc->GetNumberIntoString(c.value, c.weight, false), c.text) << c.value;
    EXPECT_EQ(nc->GetNumberIntoStringDouble(1e6, false, false), "");
    EXPECT_EQ(nc->GetNumberIntoStringDouble(2.5e6, false, true), "2.50 Mil");
    // With both flags true, 150 comes back as a plain 150.00, without the g that the float form
    // adds to a weight.
    EXPECT_EQ(nc->GetNumberIntoStringDouble(150.0, true, true), "150.00");
}

TEST(Currencies, LabelsAtStartAndTheCashRefresh) {
    GameFixture game;
    EXPECT_EQ(game.scene().topBar.cashText->text, "$ 150.00");
    struct Case {
        float cash;
        const char* label;
    };
    const Case cases[] = {{1e29f, "$ 100.00 O"}, {-12.5f, "$ -12.50"}, {1234567.0f, "$ 1.23 Mil"}};
    for (const Case& c : cases) {
        Money::cash = c.cash;
        // Each case takes 0.11 s, so on an exact 0.1 s schedule the early checks fall at 0.05,
        // 0.16 and 0.27 s and the late ones at 0.11, 0.22 and 0.33 s. The early margin shrinks by
        // 0.01 s a case, so a sixth case in this table would meet its refresh too soon.
        game.Advance(0.05);
        EXPECT_NE(game.scene().topBar.cashText->text, c.label);  // not before the 0.1 s refresh
        game.Advance(0.06);
        EXPECT_EQ(game.scene().topBar.cashText->text, c.label);
    }
}

TEST(Scene, StartsWithTheFirstSpeciesAndCoveredNext) {
    GameFixture game;
    const auto& v0 = game.rowView(0);
    EXPECT_EQ(v0.name->text, "Dung Beetle");
    EXPECT_EQ(v0.count->text, "0 / 100");
    EXPECT_EQ(v0.buyPrice->text, "$ 3.00");
    // The 5 % is added to the one half before multiplying: 3 x (0.5 + 0.05) = 1.65, where 1.50 x
    // 1.05 would show 1.58.
    EXPECT_EQ(v0.sellPrice->text, "$ 1.65");  // half the price plus Pigasus's 5 %
    EXPECT_EQ(v0.birthRate->text, "0 %");
    EXPECT_FALSE(v0.birthBoost->activeSelf());
    // The new game hides the next species' row behind the welcome panel; answering shows it covered.
    EXPECT_TRUE(game.scene().welcomeScreen.panel->ActiveInHierarchy());
    EXPECT_FALSE(game.rowView(1).panel->ActiveInHierarchy());
    // The cover's own flag is on already although its panel is hidden, so showing the panel is
    // enough to show the row covered. That is why activeSelf and ActiveInHierarchy are checked
    // separately here.
    EXPECT_TRUE(game.rowView(1).cover->activeSelf());
    EXPECT_FALSE(game.scene().bottomBar.statsButton->owner()->activeSelf());
    EXPECT_TRUE(game.PressPlay());
    // The mascot's farewell after No, then the panel slides away.
    game.Advance(5.6);
    EXPECT_FALSE(game.scene().welcomeScreen.panel->activeSelf());
    EXPECT_TRUE(game.scene().bottomBar.statsButton->owner()->activeSelf());
    EXPECT_TRUE(game.rowView(1).panel->ActiveInHierarchy());
    EXPECT_TRUE(game.rowView(1).cover->ActiveInHierarchy());
    EXPECT_EQ(game.rowView(1).coverName->text, "Build Spider Enclosure");
    EXPECT_EQ(game.rowView(1).coverPrice->text, "$ 30.00");
    EXPECT_EQ(game.rowView(38).coverName->text, "Build Siberian Tiger Enclosure");
    // One covered row at a time: species 2 stays hidden until species 1 is unlocked.
    EXPECT_FALSE(game.rowView(2).panel->ActiveInHierarchy());
    // rfind with start position 0 can match only at the beginning, so this is a prefix test on the
    // sprite's name.
    for (int k = 0; k < 40; ++k) EXPECT_EQ(game.rowView(k).picture->sprite.rfind("emoji:", 0), 0u) << k;
    EXPECT_TRUE(game.scene().cheats.buttons.empty());
    EXPECT_TRUE(game.scene().stats->animalUnlockedOnce[0]);
}

TEST(BuySell, EveryMultiplierAndTheLimits) {
    struct Case {
        const char* why;
        int multiplier, countBefore, encLevel;
        float cash;
        int wantCount;
        float wantCash;
        const char* buyLabel;
        const char* sellLabel;
    };
    // A batch is bought whole or not at all. At level 3 the capacity is 6 x 100 + 100 = 700, so
    // x1000 buys nothing instead of filling the 700 places; at level 5 it is 15 x 100 + 100 =
    // 1,600 and the same click succeeds. One animal already in a space for 100 blocks x100 the
    // same way.
    const Case cases[] = {
        {"x1", 1, 0, 0, 150, 1, 147, "$ 3.00", "$ 1.50"},
        {"x10", 10, 0, 0, 150, 10, 120, "$ 30.00", "$ 15.00"},
        {"x100 too dear", 100, 0, 0, 150, 0, 150, "$ 300.00", "$ 150.00"},
        {"x100 with exactly enough", 100, 0, 0, 300, 100, 0, "$ 300.00", "$ 150.00"},
        {"x100 overfilling by one", 100, 1, 0, 1000, 1, 1000, "$ 300.00", "$ 150.00"},
        {"x1000", 1000, 0, 5, 1e6f, 1000, 997000, "$ 3,000", "$ 1,500"},
        {"x1000 over the capacity", 1000, 0, 3, 1e6f, 0, 1e6f, "$ 3,000", "$ 1,500"},
        {"x10000", 10000, 0, 20, 1e6f, 10000, 970000, "$ 30,000", "$ 15,000"},
        {"x100000", 100000, 0, 50, 1e6f, 100000, 700000, "$ 300,000", "$ 150,000"},
        {"float cash absorbs a tiny cost", 1, 0, 0, 1e12f, 1, 1e12f, "$ 3.00", "$ 1.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The totals checked below count from zero, so each case needs a fixture of its own rather
        // than the state left by the one before.
        GameFixture game;
        // Without this the sell labels would carry the 5 % bonus, 1.65 instead of the plain half
        // price of 1.50.
        game.ClearLastingBonuses();
        game.UseLargeMultiplierBar();
        ItemManager& row = game.row(0);
        row.encBoostLevel = c.encLevel;
        // The capacity is set together with the level, by the same triangular sum for each case;
        // changing one without the other would leave the row in a state that these cases do not
        // mean to test.
        row.maxCount = (c.encLevel * (c.encLevel + 1) / 2) * 100 + 100;
        game.SetCount(0, c.countBefore);
        Money::cash = c.cash;
        EXPECT_TRUE(game.PressMultiplier(c.multiplier));
        EXPECT_EQ(BuyMultiplier::buyMultiplier, c.multiplier);
        EXPECT_EQ(game.rowView(0).buyPrice->text, c.buyLabel);
        EXPECT_EQ(game.rowView(0).sellPrice->text, c.sellLabel);
        // True means that the click was delivered, not that anything was bought: the refused cases
        // return true as well, and only the count and the cash tell them apart.
        EXPECT_TRUE(game.PressBuy(0));
        EXPECT_EQ(row.count, c.wantCount);
        // Near 1e12 neighbouring floats are 65,536 apart, so taking away 3 leaves the cash as it
        // was while the animal is still added.
        EXPECT_FLOAT_EQ(Money::cash, c.wantCash);
        // Zero for the refused batches, which must leave both the row's counter and the overall
        // one untouched.
        const int bought = c.wantCount - c.countBefore;
        EXPECT_EQ(row.animalsBought, bought);
        EXPECT_EQ(Stats::animalsBought, bought);
    }
}

TEST(BuySell, SellingBatches) {
    struct Case {
        const char* why;
        int multiplier, countBefore;
        int wantCount;
        float wantCashGain;
        const char* birth;
        const char* death;
    };
    // A batch larger than the population sells nothing, not even the 5 animals there are; a batch
    // equal to it empties the row and both rates fall to a bare 0 %. The rates are those after the
    // sale, so the last case shows them for 99 animals.
    const Case cases[] = {
        {"more than the population", 10, 5, 5, 0, "4.00 %", "0.66 %"},
        {"exactly the population", 10, 10, 0, 15, "0 %", "0 %"},
        {"one of many", 1, 100, 99, 1.5f, "45.21 %", "10.44 %"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GameFixture game;
        ASSERT_TRUE(game.PressPlay());
        game.ClearLastingBonuses();
        game.SetCount(0, c.countBefore);
        game.PressMultiplier(c.multiplier);
        const float before = Money::cash;
        EXPECT_TRUE(game.PressSell(0));
        EXPECT_EQ(game.row(0).count, c.wantCount);
        // Selling pays half the price of 3 for each animal: 1.50 for one and 15 for ten.
        EXPECT_FLOAT_EQ(Money::cash, before + c.wantCashGain);
        EXPECT_EQ(game.rowView(0).birthRate->text, c.birth);
        EXPECT_EQ(game.rowView(0).deathRate->text, c.death);
        EXPECT_EQ(game.row(0).animalsSold, c.countBefore - c.wantCount);
        EXPECT_EQ(Stats::animalsSold, c.countBefore - c.wantCount);
    }
}

TEST(BuySell, MultiplierUsedFlag) {
    GameFixture game;
    game.UseLargeMultiplierBar();
    EXPECT_FALSE(BuyMultiplier::buyMultiplierUsed);
    game.PressMultiplier(1);
    // Choosing x1 does not count as using the multiplier; only a larger one sets the flag, and
    // going back to x1 below does not clear it.
    EXPECT_FALSE(BuyMultiplier::buyMultiplierUsed);
    game.PressMultiplier(10000);
    EXPECT_TRUE(BuyMultiplier::buyMultiplierUsed);
    game.PressMultiplier(1);
    EXPECT_TRUE(BuyMultiplier::buyMultiplierUsed);
    EXPECT_EQ(BuyMultiplier::buyMultiplier, 1);
    game.scene().multiplierBar.large.multipliers[2]->buttonValue = 7;  // not a multiplier: changes nothing
    game.Press(game.scene().multiplierBar.large.buttons[2]);
    EXPECT_EQ(BuyMultiplier::buyMultiplier, 1);
}

TEST(SpeciesUnlock, TheFourRequirementsAndThePrice) {
    struct Case {
        const char* why;
        int species, previousCount;
        float cash;
        bool unlocked;
    };
    const Case cases[] = {
        {"species 1 with 24", 1, 24, 1000, false},   {"species 1 with 25", 1, 25, 1000, true},
        {"species 1 short of cash", 1, 25, 29.99f, false}, {"species 1 with exactly its price", 1, 25, 30, true},
        {"species 2 with 29", 2, 29, 1000, false},   {"species 2 with 30", 2, 30, 1000, true},
        {"species 3 with 39", 3, 39, 1000, false},   {"species 3 with 40", 3, 40, 1000, true},
        {"species 4 with 49", 4, 49, 1000, false},   {"species 4 with 50", 4, 50, 1000, true},
        {"species 20 with 50", 20, 50, 3.3e11f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GameFixture game;
        // Owning species 0 to c.species - 1 makes c.species the next one to unlock, without
        // playing through the earlier unlocks.
        Stats::speciesOwned = c.species;
        // A row hidden in its panel cannot be pressed, so the panel is shown by hand, as the
        // previous unlock would have done.
        game.rowView(c.species).panel->SetActive(true);
        game.row(c.species - 1).maxCount = 1000;
        game.row(c.species - 1).count = c.previousCount;
        Money::cash = c.cash;
        // Read before the press, so that the cash check compares with the price the player was
        // asked for.
        const float price = game.row(c.species).unlockPrice;
        EXPECT_TRUE(game.PressUnlock(c.species));
        EXPECT_EQ(Stats::speciesOwned, c.unlocked ? c.species + 1 : c.species);
        EXPECT_EQ(game.rowView(c.species).cover->activeSelf(), !c.unlocked);
        EXPECT_FLOAT_EQ(Money::cash, c.unlocked ? c.cash - price : c.cash);
        // Species 39 is the last, so there is no row after it to look up.
        if (c.species + 1 < 40) {
            EXPECT_EQ(game.rowView(c.species + 1).panel->activeSelf(), c.unlocked);
        }
        if (c.unlocked) {
            EXPECT_EQ(game.row(c.species).count, 0);
            EXPECT_EQ(game.rowView(c.species).count->text, "0 / 100");
            EXPECT_TRUE(game.row(c.species).IsRoutineRunning("MyMethod"));
        }
    }
}

TEST(SpeciesUnlock, StartingAnimalsBreedAtOnce) {
    struct Case {
        float benefit;
        int count;
        const char* birth;
    };
    // The benefit is rounded to a whole number of animals with halves going to the even neighbour:
    // 12.5 gives 12, while 13.5 gives 14.
    const Case cases[] = {{12.5f, 12, "5.66 %"}, {25.0f, 25, "11.11 %"}, {13.5f, 14, "6.54 %"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.benefit);
        GameFixture game;
        game.scene().rareAnimals->animalUnlockedBool[9] = true;
        game.scene().rareAnimals->currentBenefit[9] = c.benefit;
        // 25 of species 0 is exactly what species 1 asks for, and the starting cash of 150 covers
        // its price of 30.
        game.row(0).count = 25;
        EXPECT_FALSE(game.PressUnlock(1));  // hidden until the player plays
        EXPECT_TRUE(game.PressPlay());
        EXPECT_TRUE(game.PressUnlock(1));
        EXPECT_EQ(game.row(1).count, c.count);
        EXPECT_EQ(game.rowView(1).birthRate->text, c.birth);
        // No time is advanced after the unlock, so the rates must have been computed by the unlock
        // itself.
        EXPECT_GT(game.row(1).birthRate, 0.0f);
        EXPECT_GT(game.row(1).deathRate, 0.0f);
    }
}

TEST(SpeciesUnlock, FirstTimeRecordBonusAndAnalytics) {
    GameFixture game;
    game.ClearLastingBonuses();
    game.random().fallback = 100;
    Stats& stats = *game.scene().stats;
    // One and a half hours is 5,400 s, and at ten million ticks a second that gives the
    // 54,000,000,000 ticks expected in the event below.
    stats.currentZooAge = platform::TimeSpan(1, 30, 0);
    game.row(0).count = 25;
    EXPECT_TRUE(game.PressPlay());
    EXPECT_TRUE(game.PressUnlock(1));
    EXPECT_EQ(stats.animalsUnlockedOnce, 2);
    EXPECT_FLOAT_EQ(SaveLoad::matingSpeedBonusAtGameStart, 0.6f);
    EXPECT_FLOAT_EQ(game.row(0).matingSpeed, (1.0f - 0.6f) * 1.2f);  // recomputed at once
    std::vector<std::string> lines = game.AnalyticsLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("\"event\":\"Animal 1 Unlocked\""), std::string::npos);
    EXPECT_NE(lines[0].find("\"Total Game Hours\":1.5"), std::string::npos);
    EXPECT_NE(lines[0].find("\"Total Game Time\":{\"ticks\":54000000000}"), std::string::npos);

    // Species 2 brings the bonus to 0.3; species 3 to 0 (and species 0 and 1 follow at once).
    game.row(1).maxCount = 1000;
    game.row(1).count = 30;
    Money::cash = 1000;
    EXPECT_TRUE(game.PressUnlock(2));
    EXPECT_FLOAT_EQ(SaveLoad::matingSpeedBonusAtGameStart, 0.3f);
    game.row(2).count = 40;
    EXPECT_TRUE(game.PressUnlock(3));
    EXPECT_FLOAT_EQ(SaveLoad::matingSpeedBonusAtGameStart, 0.0f);
    EXPECT_FLOAT_EQ(game.row(0).matingSpeed, 1.2f);
    // The lines add up over the whole test: one for each of the three unlocks.
    EXPECT_EQ(game.AnalyticsLines().size(), 3u);
}

TEST(SpeciesUnlock, WhichIndexesSendAnEvent) {
    struct Case {
        int species;
        bool unlockedBefore;
        bool event;
    };
    // Events are not sent for all indexes: 11 and 13 send none, while 10, 12, 38 and the last, 39,
    // do. The final case repeats 12 as a species unlocked in an earlier zoo, which sends nothing.
    const Case cases[] = {{10, false, true}, {11, false, false}, {12, false, true}, {13, false, false},
                          {38, false, true}, {39, false, true},  {12, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.species);
        GameFixture game;
        Stats::speciesOwned = c.species;
        Stats& stats = *game.scene().stats;
        // The counter and the flag are both prepared, because an unlock raises the counter only
        // when the species' flag was still off.
        stats.animalsUnlockedOnce = c.species;
        stats.animalUnlockedOnce[c.species] = c.unlockedBefore;
        game.row(c.species - 1).maxCount = 1000;
        game.row(c.species - 1).count = 50;
        Money::cash = 1e25f;
        game.rowView(c.species).panel->SetActive(true);
        EXPECT_TRUE(game.PressUnlock(c.species));
        EXPECT_EQ(Stats::speciesOwned, c.species + 1);
        EXPECT_EQ(stats.animalsUnlockedOnce, c.unlockedBefore ? c.species : c.species + 1);
        const auto lines = game.AnalyticsLines();
        EXPECT_EQ(lines.size(), c.event ? 1u : 0u);
        if (c.event) {
            EXPECT_NE(lines[0].find("\"Animal " + std::to_string(c.species) + " Unlocked\""), std::string::npos);
        }
        // The panel for owning all species appears only with index 39, the fortieth species.
        EXPECT_EQ(game.scene().zooList.allSpeciesOwnedPanel->activeSelf(), c.species == 39);
    }
}

TEST(Cheats, OnlyForDevelopersAndTheGemButtonOnce) {
    FixtureOptions options;
    options.developer = true;
    GameFixture game(options);
    auto& cheats = game.scene().cheats.buttons;
    ASSERT_EQ(cheats.size(), 11u);
    EXPECT_TRUE(game.Press(cheats.at("cheat10")));
    EXPECT_FLOAT_EQ(Money::cash, 150.0f + 1e29f);
    EXPECT_TRUE(game.Press(cheats.at("cheat250Gems")));
    EXPECT_TRUE(game.Press(cheats.at("cheat250Gems")));
    // The second press adds nothing, and the total is 50 despite the 250 in the button's key.
    EXPECT_EQ(Money::science, 50);
    EXPECT_TRUE(game.Press(cheats.at("cheat3")));
    EXPECT_TRUE(game.Press(cheats.at("cheat2")));
    EXPECT_EQ(Money::science, 155);
    EXPECT_EQ(game.scene().topBar.gemsText->text, "155");
    EXPECT_TRUE(game.Press(cheats.at("cheat")));
    // Floats near 1e29 are about 9e21 apart, so the 100,000 disappears in the sum and the expected
    // value equals the one after the first cheat.
    EXPECT_FLOAT_EQ(Money::cash, 150.0f + 1e29f + 100000.0f);
}
