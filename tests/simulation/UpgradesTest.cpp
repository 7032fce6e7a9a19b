// The per-species upgrades through the scene: a species row's upgrade button opens the panel on
// that species, the panel's buy buttons buy, and the player reads prices, levels and effects.
#include <gtest/gtest.h>

#include <math.h>

#include <string>
#include <vector>

#include "achievements/Achievements.h"
#include "interface/UIManager.h"
#include "persistence/PlayerData.h"
#include "persistence/SaveLoad.h"
#include "platform/Files.h"
#include "progression/RareAnimals.h"
#include "simulation/ItemManager.h"
#include "simulation/Money.h"
#include "simulation/NumberConverter.h"
#include "simulation/SpeciesTable.h"
#include "simulation/Stats.h"
#include "support/GameFixture.h"
#include "support/RareAnimalSupport.h"

using testing_support::FixtureOptions;
using testing_support::GameFixture;
using testing_support::TempFolder;

namespace {

// Upgrade levels of one species, in the order birth rate, death rate, sell price, enclosure. The
// defaults make Levels{} a species with no upgrades bought.
struct Levels {
    int br = 0, dr = 0, sp = 0, enc = 0;
};

// A saved zoo of `owned` species, each with 50 animals and the levels `levelsOf` gives it; the
// Dodo owned at `dodoLevel` (0: not owned).
void WriteZoo(const std::string& dir, int owned, Levels (*levelsOf)(int), int dodoLevel = 0) {
    // The file has to be on disk before the GameFixture is built, because the tests read the
    // loaded state straight after construction. Levels are set here but no upgrade prices, so the
    // prices the tests find after a load are worked out from the levels.
    persistence::PlayerData d;
    d.versionNumber = 88;
    d.welcomeScreenDone = true;
    // With the welcome screen and tutorial already answered, the tests that load this zoo press
    // species rows at once, without calling PressPlay first.
    d.tutorialDecisionClicked = d.tutorialSkipped = true;  // the player said No to the tutorial
    d.cash = 1000.0f;
    d.speciesOwned = owned;
    d.animalsUnlockedOnce = owned;
    // levelsOf is a plain function pointer, so the lambdas passed in cannot capture anything; they
    // can depend on the species index k alone.
    for (int k = 0; k < owned; ++k) {
        const Levels l = levelsOf(k);
        (*d.animCount)[k] = 50;
        (*d.animbrBoostLevel)[k] = l.br;
        (*d.animdrBoostLevel)[k] = l.dr;
        (*d.animspBoostLevel)[k] = l.sp;
        (*d.animencBoostLevel)[k] = l.enc;
        (*d.animMaxCount)[k] = 100;
    }
    (*d.animalUnlockedBool)[18] = (*d.animalUnlockedBool)[19] = true;
    (*d.rareAnimalLevel)[18] = (*d.rareAnimalLevel)[19] = 1;
    // Index 4 is the Dodo. At level 0 its slot is left as PlayerData creates it, which is what the
    // tests of undiscounted prices rely on.
    if (dodoLevel > 0) {
        (*d.animalUnlockedBool)[4] = true;
        (*d.rareAnimalLevel)[4] = dodoLevel;
    }
    // A failed ASSERT returns from the function it stands in, so this helper has to return void.
    // The file name is the one the game loads from its data folder.
    ASSERT_TRUE(platform::Files::WriteAtomic(dir + "/playerInfo.dat", persistence::WritePlayerData(d)));
}

// Formats through NumberConverter::instance, so that object must exist first; the tests here call
// this after building their fixture.
std::string Dollars(float value) { return "$ " + NumberConverter::instance->GetNumberIntoString(value, false, false); }

// Every label of the panel, in a fixed order.
std::vector<std::string> PanelTexts(GameFixture& game) {
    // The result has 13 entries: the title at 0, then level, effect and price for each line. Birth
    // rate takes 1 to 3, death rate 4 to 6, sell price 7 to 9 and enclosure 10 to 12. The save
    // test picks prices by these indexes, so a change of order here must be carried over there.
    const app::UpgradePanelView& p = game.scene().upgradePanel;
    std::vector<std::string> texts{p.title->text};
    for (const app::UpgradeLineView* line : {&p.birthRate, &p.deathRate, &p.sellPrice, &p.enclosure})
        for (const platform::Text* t : {line->level, line->effect, line->price}) texts.push_back(t->text);
    return texts;
}

}  // namespace

// A rate or sell upgrade costs base x b^level, and an enclosure costs base x 10 x e^level. For
// species 0, with base 3, that gives 3 x 1.5^3 = 10.125 and 30 x 1.6^2 = 76.8. Testing the first
// and last species of each band catches a boundary that is off by one.
TEST(UpgradePrices, GrowthFactorRisesWithTheSpeciesIndex) {
    // Both ends of every band of the factor table; each species at rate levels 3 and enclosure 2.
    struct Case {
        int k;
        // Growth per level: b for the birth-rate, death-rate and sell-price upgrades, e for the
        // enclosure. In every row below, e is b + 0.1.
        float b, e;
    };
    const Case cases[] = {
        {0, 1.5f, 1.6f},    {3, 1.5f, 1.6f},    {4, 1.53f, 1.63f},  {7, 1.53f, 1.63f},  {8, 1.55f, 1.65f},
        {10, 1.55f, 1.65f}, {11, 1.58f, 1.68f}, {14, 1.58f, 1.68f}, {15, 1.62f, 1.72f}, {18, 1.62f, 1.72f},
        {19, 1.65f, 1.75f}, {23, 1.65f, 1.75f}, {24, 1.68f, 1.78f}, {28, 1.68f, 1.78f}, {29, 1.71f, 1.81f},
        {33, 1.71f, 1.81f}, {34, 1.75f, 1.85f}, {39, 1.75f, 1.85f},
    };
    // Declared before the game so that it is destroyed after it: the folder outlives the game that
    // uses it.
    TempFolder dir;
    WriteZoo(dir.path(), 40, [](int) { return Levels{3, 3, 3, 2}; });
    GameFixture game(FixtureOptions{.dataDir = dir.path()});
    // Stops here if the zoo did not load in full, since the loop below goes up to species 39.
    ASSERT_EQ(Stats::speciesOwned, 40);
    const app::UpgradePanelView& panel = game.scene().upgradePanel;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        const float base = kSpeciesTable[static_cast<std::size_t>(c.k)].baseCost;
        // The exponents 3 and 2 are the levels given to WriteZoo above, so the two must change
        // together. The comparisons below are exact, so the arithmetic stays in float and in this
        // order; another order could differ in the last bit.
        const float rate = base * powf(c.b, 3.0f);
        const float enclosure = base * 10.0f * powf(c.e, 2.0f);
        const ItemManager& row = game.row(c.k);
        EXPECT_EQ(row.brBoostCost, rate);
        EXPECT_EQ(row.drBoostCost, rate);
        EXPECT_EQ(row.spBoostCost, rate);
        EXPECT_EQ(row.encBoostCost, enclosure);
        // The panel is left open between cases. Each press moves it to the next species and
        // rewrites its labels at once, so no time has to pass before they are read.
        ASSERT_TRUE(game.Press(game.rowView(c.k).upgrade));
        EXPECT_EQ(panel.title->text, row.animalName + " Upgrades");
        EXPECT_EQ(panel.birthRate.price->text, Dollars(rate));
        EXPECT_EQ(panel.deathRate.price->text, Dollars(rate));
        EXPECT_EQ(panel.sellPrice.price->text, Dollars(rate));
        EXPECT_EQ(panel.enclosure.price->text, Dollars(enclosure));
        EXPECT_EQ(panel.birthRate.level->text, "3");
        EXPECT_EQ(panel.enclosure.level->text, "2");
    }
}

// The discount multiplies the finished price, after base and growth. With 0.2 off, species 0 pays
// 3 x 0.8 = 2.40 and 30 x 0.8 = 24.00, and after one purchase 4.5 x 0.8 = 3.60 and 48 x 0.8 =
// 38.40.
TEST(UpgradePrices, TheDodoLowersEveryPrice) {
    // Level 5: 0.12 + 4 x 0.02, a hair below 0.2 in single precision.
    struct Case {
        int dodoLevel;
        const char* rate0;
        const char* rate1;
        const char* enclosure0;
        const char* enclosure1;
    };
    const Case cases[] = {
        {0, "$ 3.00", "$ 4.50", "$ 30.00", "$ 48.00"},
        {5, "$ 2.40", "$ 3.60", "$ 24.00", "$ 38.40"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dodoLevel);
        TempFolder dir;
        // Species 0 starts without upgrades, so its first prices show the bare discount. Species 1
        // starts at level 1, so its price combines growth and discount: 10 x 1.5 x keep.
        WriteZoo(dir.path(), 2, [](int k) { return k == 0 ? Levels{} : Levels{1, 1, 1, 1}; }, c.dodoLevel);
        GameFixture game(FixtureOptions{.dataDir = dir.path()});
        // Taken from the loaded benefit instead of written as 0.8, because the level 5 benefit is
        // not exactly 0.2f and the cost checks below are exact. The label checks can use fixed
        // text, as two decimals hide the difference.
        const float keep = 1.0f - game.scene().rareAnimals->currentBenefit[4];
        EXPECT_EQ(game.row(0).brBoostCost, 3.0f * keep);
        EXPECT_EQ(game.row(0).encBoostCost, 30.0f * keep);
        EXPECT_EQ(game.row(1).brBoostCost, 10.0f * powf(1.5f, 1.0f) * keep);
        const app::UpgradePanelView& panel = game.scene().upgradePanel;
        ASSERT_TRUE(game.Press(game.rowView(0).upgrade));
        EXPECT_EQ(panel.birthRate.price->text, c.rate0);
        EXPECT_EQ(panel.enclosure.price->text, c.enclosure0);
        Money::cash = 1000.0f;
        // A purchase rewrites the line's price label itself, so the next price is checked without
        // advancing the clock.
        ASSERT_TRUE(game.Press(panel.birthRate.buy));
        ASSERT_TRUE(game.Press(panel.enclosure.buy));
        EXPECT_EQ(panel.birthRate.price->text, c.rate1);
        EXPECT_EQ(panel.enclosure.price->text, c.enclosure1);
    }
}

// The upgrade panel stays open over the rare-animals list; the Dodo's level-up there lowers the
// price the panel shows and charges, and every other species' prices with it.
TEST(UpgradePrices, ADodoLevelUpLowersThePricesOfTheOpenPanel) {
    GameFixture game;
    app::Scene& scene = game.scene();
    RareAnimals& rare = *scene.rareAnimals;
    testing_support::OwnRareAnimal(game, 4, 1);
    // Exactly the points needed for one level-up, read after the Dodo has been put at level 1.
    Money::prestigePoints = rare.upgradeCost[4];
    testing_support::OpenRareAnimals(game);
    const app::UpgradePanelView& panel = scene.upgradePanel;
    ASSERT_TRUE(game.Press(game.rowView(0).upgrade));
    // Both flags have to be set together for this test to mean anything: the level-up happens in
    // one panel while the other is showing a price.
    ASSERT_TRUE(UIManager::upgradesOpen);
    ASSERT_TRUE(UIManager::permanentUpgradesOpen);
    EXPECT_EQ(panel.birthRate.price->text, "$ 2.64");   // 3 x (1 - 0.12)
    EXPECT_EQ(panel.enclosure.price->text, "$ 26.40");  // 3 x 10 x 0.88

    ASSERT_TRUE(game.Press(rare.upgradeButton[4]));
    ASSERT_EQ(rare.level[4], 2);
    const float keep = 1.0f - rare.currentBenefit[4];  // 0.14 off at level 2
    // The stored costs follow the level-up at once, with no time passed. The labels wait for the
    // panel's refresh, which is why the clock is advanced before they are read: 3 x 0.86 = 2.58
    // and 30 x 0.86 = 25.80.
    EXPECT_EQ(game.row(0).brBoostCost, 3.0f * keep);
    EXPECT_EQ(game.row(0).encBoostCost, 3.0f * 10.0f * keep);
    EXPECT_EQ(game.row(1).brBoostCost, 10.0f * keep);  // a species not yet built, lowered too
    game.Advance(1.0);  // the panel's refresh
    EXPECT_EQ(panel.birthRate.price->text, "$ 2.58");
    EXPECT_EQ(panel.enclosure.price->text, "$ 25.80");

    Money::cash = 100.0f;
    ASSERT_TRUE(game.Press(panel.birthRate.buy));
    // The charge is the lowered price, 2.58, and not the 2.64 the panel showed when it was opened.
    EXPECT_EQ(Money::cash, 100.0f - 3.0f * keep);
    EXPECT_EQ(game.row(0).brBoostLevel, 1);
}

// Rate and sell prices grow by 1.5 from 3, so the third next price is 10.125, shown as 10.13; the
// enclosure grows by 1.6 from 30. The sell price rises by a tenth each time: 1.65, 1.815, 1.9965,
// 2.196. The enclosure holds 100 x (1 + 2 + ... + level + 1) animals, so level 3 gives 100 x (6 +
// 1) = 700.
TEST(UpgradePurchases, EachUpgradeAsThePlayerBuysItOnTheFirstSpecies) {
    // Species 0 with 50 animals: the panel's labels after one, two and three purchases of each.
    struct Case {
        const char* why;
        // A pointer to member names one of the panel's four lines, so one loop can drive all of
        // them; it is applied to the live panel with .* below.
        app::UpgradeLineView app::UpgradePanelView::*line;
        std::vector<float> paid;            // the price of each purchase
        std::vector<const char*> effect;    // the effect after each
        std::vector<const char*> price;     // the next price after each
    };
    const Case cases[] = {
        {"birth rate", &app::UpgradePanelView::birthRate, {3.0f, 4.5f, 6.75f},
         {"31.65 %", "33.97 %", "36.37 %"}, {"$ 4.50", "$ 6.75", "$ 10.13"}},
        {"death rate", &app::UpgradePanelView::deathRate, {3.0f, 4.5f, 6.75f},
         {"5.41 %", "4.96 %", "4.55 %"}, {"$ 4.50", "$ 6.75", "$ 10.13"}},
        {"sell price", &app::UpgradePanelView::sellPrice, {3.0f, 4.5f, 6.75f},
         {"$ 1.82", "$ 2.00", "$ 2.20"}, {"$ 4.50", "$ 6.75", "$ 10.13"}},
        {"enclosure", &app::UpgradePanelView::enclosure, {30.0f, 48.0f, 76.8f},
         {"200", "400", "700"}, {"$ 48.00", "$ 76.80", "$ 122.88"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GameFixture game;
        ASSERT_TRUE(game.PressPlay());
        // The expected percentages hold for 50 animals. The chances depend on the count, and with
        // no animals they read 0.00 %.
        game.SetCount(0, 50);
        ASSERT_TRUE(game.Press(game.rowView(0).upgrade));
        const app::UpgradeLineView& line = game.scene().upgradePanel.*c.line;
        EXPECT_EQ(line.level->text, "0");
        Money::cash = 1000.0f;
        // The expected balance is kept in float and reduced once per purchase, because it is
        // compared exactly with the game's own.
        float cash = 1000.0f;
        for (std::size_t n = 0; n < c.paid.size(); ++n) {
            SCOPED_TRACE(n + 1);
            ASSERT_TRUE(game.Press(line.buy));
            cash -= c.paid[n];
            EXPECT_EQ(Money::cash, cash);
            EXPECT_EQ(line.level->text, std::to_string(n + 1));
            EXPECT_EQ(line.effect->text, c.effect[n]);
            EXPECT_EQ(line.price->text, c.price[n]);
        }
        // Stats is static, yet each of the four cases expects exactly 3: a new fixture starts the
        // counter again from zero.
        EXPECT_EQ(Stats::upgradesPurchased, 3);
    }
}

TEST(UpgradePurchases, WhatTheSpeciesRowShowsAfterwards) {
    GameFixture game;
    ASSERT_TRUE(game.PressPlay());
    game.SetCount(0, 50);
    Money::cash = 1000.0f;
    const app::SpeciesRowView& row = game.rowView(0);
    const app::UpgradePanelView& panel = game.scene().upgradePanel;
    ASSERT_TRUE(game.Press(row.upgrade));
    // The five enclosures cost 30 + 48 + 76.8 + 122.88 + 196.608 = 474.288, so the 1000 in hand
    // also covers the three purchases that follow at 3 each.
    for (int n = 0; n < 5; ++n) ASSERT_TRUE(game.Press(panel.enclosure.buy));
    // Level 5: 100 x (15 + 1) animals.
    EXPECT_EQ(game.row(0).maxCount, 1600);
    EXPECT_EQ(panel.enclosure.effect->text, "1,600");
    EXPECT_EQ(row.count->text, "50 / 1,600");
    ASSERT_TRUE(game.Press(panel.birthRate.buy));
    EXPECT_EQ(row.birthRate->text, "31.65 %");
    ASSERT_TRUE(game.Press(panel.deathRate.buy));
    EXPECT_EQ(row.deathRate->text, "5.41 %");
    ASSERT_TRUE(game.Press(panel.sellPrice.buy));
    // The sell upgrade changes what a sale brings, 1.65 x 1.1 = 1.815 shown as 1.82, while the buy
    // price stays apart from it at 3.30.
    EXPECT_EQ(row.buyPrice->text, "$ 3.30");
    EXPECT_EQ(row.sellPrice->text, "$ 1.82");
}

TEST(UpgradePurchases, NotEnoughCashBuysNothing) {
    GameFixture game;
    ASSERT_TRUE(game.PressPlay());
    const app::UpgradePanelView& panel = game.scene().upgradePanel;
    ASSERT_TRUE(game.Press(game.rowView(0).upgrade));
    // A cent short of each price.
    Money::cash = 2.99f;
    // Press still returns true here: the buttons can be pressed without the cash, and the refusal
    // happens in the purchase. The levels and the purchase counter are therefore what show that
    // nothing was bought.
    for (platform::Button* buy : {panel.birthRate.buy, panel.deathRate.buy, panel.sellPrice.buy}) {
        ASSERT_TRUE(game.Press(buy));
    }
    Money::cash = 29.99f;
    ASSERT_TRUE(game.Press(panel.enclosure.buy));
    EXPECT_EQ(Stats::upgradesPurchased, 0);
    EXPECT_EQ(game.row(0).brBoostLevel + game.row(0).drBoostLevel + game.row(0).spBoostLevel, 0);
    EXPECT_EQ(game.row(0).encBoostLevel, 0);
    // Exactly the price is enough.
    Money::cash = 3.0f;
    ASSERT_TRUE(game.Press(panel.birthRate.buy));
    EXPECT_EQ(game.row(0).brBoostLevel, 1);
    // The price test includes equality, so a player holding exactly 3 may buy and ends with
    // exactly 0.
    EXPECT_EQ(Money::cash, 0.0f);
}

TEST(UpgradeCaps, RateAndSellUpgradesStopAtLevelTwentyTheEnclosureNever) {
    struct Case {
        const char* why;
        app::UpgradeLineView app::UpgradePanelView::*line;
        // The level field that belongs to the line above. The two must name the same upgrade, or
        // the test presses one button and reads the level of another.
        int ItemManager::*level;
        bool capped;
    };
    const Case cases[] = {
        {"birth rate", &app::UpgradePanelView::birthRate, &ItemManager::brBoostLevel, true},
        {"death rate", &app::UpgradePanelView::deathRate, &ItemManager::drBoostLevel, true},
        {"sell price", &app::UpgradePanelView::sellPrice, &ItemManager::spBoostLevel, true},
        {"enclosure", &app::UpgradePanelView::enclosure, &ItemManager::encBoostLevel, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TempFolder dir;
        // Starting at 19 puts the first purchase right on the cap, so one press tests the last
        // allowed step and the next press tests the refusal.
        WriteZoo(dir.path(), 1, [](int) { return Levels{19, 19, 19, 19}; });
        GameFixture game(FixtureOptions{.dataDir = dir.path()});
        const app::UpgradeLineView& line = game.scene().upgradePanel.*c.line;
        ItemManager& row = game.row(0);
        ASSERT_TRUE(game.Press(game.rowView(0).upgrade));
        EXPECT_NE(line.price->text, "Max");
        Money::cash = 1e12f;
        ASSERT_TRUE(game.Press(line.buy));
        EXPECT_EQ(row.*c.level, 20);
        game.Advance(1.0);  // the panel's refresh
        // The enclosure's price is read from the row at this point, after the purchase, so it is
        // the price for going from level 20 to 21.
        EXPECT_EQ(line.price->text, c.capped ? "Max" : Dollars(row.encBoostCost));
        EXPECT_EQ(line.level->text, "20");
        // The button still answers; a capped upgrade does nothing.
        const float cash = Money::cash;
        ASSERT_TRUE(game.Press(line.buy));
        EXPECT_EQ(row.*c.level, c.capped ? 20 : 21);
        EXPECT_EQ(Money::cash == cash, c.capped);
        // The first press counts for every upgrade. The second adds to the counter for the
        // enclosure alone, giving 2 there and 1 for the capped three.
        EXPECT_EQ(Stats::upgradesPurchased, c.capped ? 1 : 2);
    }
}

TEST(UpgradeButtons, GreenOnceTheThreeCappedUpgradesAreAtTheTop) {
    TempFolder dir;
    // Species 1 at the top after a load, species 2 one birth-rate level short.
    WriteZoo(dir.path(), 3, [](int k) {
        // The enclosure stays at 0 in both prepared species, which shows that it has no part in
        // turning the button green.
        if (k == 1) return Levels{20, 20, 20, 0};
        if (k == 2) return Levels{19, 20, 20, 0};
        return Levels{};
    });
    GameFixture game(FixtureOptions{.dataDir = dir.path()});
    // Looks the sprite up on every call, so the same helper sees the picture both before and after
    // the purchase.
    auto picture = [&game](int k) { return game.rowView(k).upgradePicture->sprite; };
    EXPECT_EQ(picture(0), app::kUpgradeButtonOrange);
    EXPECT_EQ(picture(1), app::kUpgradeButtonGreen);
    EXPECT_EQ(picture(2), app::kUpgradeButtonOrange);
    // The purchase that completes the three turns the species' button green.
    Money::cash = 1e15f;
    // The buy buttons act on the species the panel shows, so species 2 has to be opened before its
    // missing birth-rate level can be bought.
    ASSERT_TRUE(game.Press(game.rowView(2).upgrade));
    ASSERT_TRUE(game.Press(game.scene().upgradePanel.birthRate.buy));
    EXPECT_EQ(picture(2), app::kUpgradeButtonGreen);
}

TEST(UpgradeButtons, ASaleOrANewGameTurnsThemOrangeWithTheUpgradesAtLevelZero) {
    for (const bool sale : {true, false}) {
        SCOPED_TRACE(sale ? "zoo sale" : "new game");
        TempFolder dir;
        WriteZoo(dir.path(), 3, [](int) { return Levels{20, 20, 20, 4}; });
        GameFixture game(FixtureOptions{.dataDir = dir.path()});
        // All three buttons must be green first; otherwise the orange found later would not prove
        // that the sale or the new game changed anything.
        for (int k = 0; k < 3; ++k) ASSERT_EQ(game.rowView(k).upgradePicture->sprite, app::kUpgradeButtonGreen) << k;
        if (sale) {
            game.scene().saveLoad->SellZoo();
        } else {
            game.scene().saveLoad->Reset();
        }
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            const float base = kSpeciesTable[static_cast<std::size_t>(k)].baseCost;
            EXPECT_EQ(game.rowView(k).upgradePicture->sprite, app::kUpgradeButtonOrange);
            EXPECT_EQ(game.row(k).brBoostLevel, 0);
            EXPECT_EQ(game.row(k).encBoostLevel, 0);
            if (sale) {  // the sale computes every price anew; the new game leaves that to the load
                // At level 0 the growth factor is raised to the power 0, so a rate upgrade costs
                // the bare base and the enclosure ten times that: 3 and 30 for species 0.
                EXPECT_EQ(game.row(k).brBoostCost, base);
                EXPECT_EQ(game.row(k).encBoostCost, base * 10.0f);
            }
        }
    }
}

TEST(UpgradeStatistics, EachPurchaseRecordsTheNextLevelsPrice) {
    GameFixture game;
    ASSERT_TRUE(game.PressPlay());
    Money::cash = 1000.0f;
    const app::UpgradePanelView& panel = game.scene().upgradePanel;
    ASSERT_TRUE(game.Press(game.rowView(0).upgrade));
    ASSERT_TRUE(game.Press(panel.birthRate.buy));  // pays 3, records 4.5
    // The statistic adds the price of the following level and not the one paid: 4.5 after the
    // first purchase, then 4.5 + 48 = 52.5 after the enclosure. Cash loses the prices really paid,
    // 1000 - 3 - 30 = 967.
    EXPECT_EQ(Stats::upgradeMoneySpent, 4.5f);
    ASSERT_TRUE(game.Press(panel.enclosure.buy));  // pays 30, records 48
    EXPECT_EQ(Stats::upgradeMoneySpent, 52.5f);
    EXPECT_EQ(Money::cash, 967.0f);
    EXPECT_EQ(Stats::upgradesPurchased, 2);
    // The hundredth upgrade unlocks the first upgrade achievement at once.
    Stats::upgradesPurchased = 98;
    // Set to 98, the counter reaches 99 with this purchase and 100 with the next, so the
    // achievement is checked on both sides of its threshold. It is read without advancing the
    // clock.
    ASSERT_TRUE(game.Press(panel.deathRate.buy));
    EXPECT_FALSE(Achievements::achievementAnimalUpgradeCount1);
    ASSERT_TRUE(game.Press(panel.sellPrice.buy));
    EXPECT_TRUE(Achievements::achievementAnimalUpgradeCount1);
}

TEST(UpgradePanel, OpensOnTheRowsSpeciesAndClosesAQuarterSecondAfterItsSlide) {
    GameFixture game;
    ASSERT_TRUE(game.PressPlay());
    const app::UpgradePanelView& panel = game.scene().upgradePanel;
    // At start the panel is slid out and off.
    EXPECT_FALSE(panel.panel->activeSelf());
    EXPECT_TRUE(panel.slide->GetBool("isHidden"));
    EXPECT_EQ(panel.slide->progress(), 1.0f);
    // Press returns false because the button lies in a panel that is switched off. Elsewhere a
    // refused purchase still returns true.
    EXPECT_FALSE(game.Press(panel.birthRate.buy));

    // Without animals both chances are zero, the case in which panel and row format the same value
    // differently.
    game.SetCount(0, 0);
    ASSERT_TRUE(game.Press(game.rowView(0).upgrade));
    EXPECT_TRUE(UIManager::upgradesOpen);
    EXPECT_TRUE(panel.panel->activeSelf());
    EXPECT_FALSE(panel.slide->GetBool("isHidden"));
    // The stored chances as they stand: "0.00 %" here, where the row reads "0 %".
    const std::vector<std::string> opening{"Dung Beetle Upgrades", "0", "0.00 %", "$ 3.00", "0", "0.00 %", "$ 3.00",
                                           "0", "$ 1.65", "$ 3.00", "0", "100", "$ 30.00"};
    EXPECT_EQ(PanelTexts(game), opening);
    EXPECT_EQ(game.rowView(0).birthRate->text, "0 %");

    // The refresher writes every second while the panel is open.
    game.row(0).brBoostLevel = 20;
    // The level was written straight into the row, past the purchase code, so the periodic refresh
    // is what brings "Max" into the label.
    game.Advance(1.0);
    EXPECT_EQ(panel.birthRate.price->text, "Max");
    EXPECT_EQ(panel.birthRate.level->text, "20");
    // Putting the level back without a refresh leaves "Max" on the label as a marker. If it is
    // still there a second after closing, the refresher has stopped; once the panel is opened
    // again the label must read $ 3.00.
    game.row(0).brBoostLevel = 0;

    ASSERT_TRUE(game.Press(panel.closeButton));
    EXPECT_FALSE(UIManager::upgradesOpen);
    EXPECT_TRUE(panel.slide->GetBool("isHidden"));
    game.Advance(0.2);
    EXPECT_TRUE(panel.panel->activeSelf());  // the slide finishes first
    // 0.2 + 0.06 = 0.26 s since the close, just past the quarter second after which the panel is
    // switched off.
    game.Advance(0.06);
    EXPECT_FALSE(panel.panel->activeSelf());
    // Closed, nothing refreshes it.
    game.Advance(1.0);
    EXPECT_EQ(panel.birthRate.price->text, "Max");

    // Opened again within the quarter second, it stays open.
    ASSERT_TRUE(game.Press(game.rowView(0).upgrade));
    ASSERT_TRUE(game.Press(panel.closeButton));
    // Reopened 0.1 s after the close, the panel then runs 0.5 s, well past the moment when that
    // close would have switched it off. A close still pending must not act on a panel that has
    // been opened again.
    game.Advance(0.1);
    ASSERT_TRUE(game.Press(game.rowView(0).upgrade));
    game.Advance(0.5);
    EXPECT_TRUE(panel.panel->activeSelf());
    EXPECT_TRUE(UIManager::upgradesOpen);
    EXPECT_EQ(panel.birthRate.price->text, "$ 3.00");
}

TEST(UpgradePanel, AnotherRowsButtonShowsItsSpeciesAtOnceAndClosesNothing) {
    TempFolder dir;
    // Each species gets its own index as its level, so the labels tell which species the panel is
    // showing.
    WriteZoo(dir.path(), 3, [](int k) { return Levels{k, k, k, k}; });
    GameFixture game(FixtureOptions{.dataDir = dir.path()});
    const app::UpgradePanelView& panel = game.scene().upgradePanel;
    // Set by hand to stand for another open panel; the check further down shows that opening and
    // switching the upgrade panel leaves this flag alone.
    UIManager::sellZooPanelOpen = true;
    ASSERT_TRUE(game.Press(game.rowView(0).upgrade));
    EXPECT_EQ(panel.title->text, "Dung Beetle Upgrades");
    ASSERT_TRUE(game.Press(game.rowView(2).upgrade));
    EXPECT_EQ(panel.title->text, "Frog Upgrades");
    EXPECT_EQ(panel.deathRate.level->text, "2");
    EXPECT_EQ(panel.deathRate.price->text, "$ 67.50");  // 30 x 1.5^2
    EXPECT_TRUE(UIManager::sellZooPanelOpen);
    // The buy buttons act on the species shown.
    Money::cash = 1000.0f;
    ASSERT_TRUE(game.Press(panel.deathRate.buy));
    EXPECT_EQ(game.row(2).drBoostLevel, 3);
    // Species 0 was opened first, so an unchanged level here shows that the buy button did not
    // stay tied to it.
    EXPECT_EQ(game.row(0).drBoostLevel, 0);
}

TEST(UpgradeSave, ASavedZooLoadsWithTheSamePricesLevelsAndLabels) {
    TempFolder dir;
    std::vector<std::string> before;
    float prices[4] = {};
    {
        // The first game lives in its own block, so it is gone before the second one starts on the
        // same folder. What has to survive is copied out as strings and floats, because the row
        // and the panel belong to that game.
        GameFixture game(FixtureOptions{.dataDir = dir.path()});
        ASSERT_TRUE(game.PressPlay());
        game.SetCount(0, 60);
        Money::cash = 5000.0f;
        const app::UpgradePanelView& panel = game.scene().upgradePanel;
        ASSERT_TRUE(game.Press(game.rowView(0).upgrade));
        // A different number of purchases for each upgrade, 4, 2, 1 and 3, so levels swapped
        // between fields in the save would be noticed.
        for (int n = 0; n < 4; ++n) ASSERT_TRUE(game.Press(panel.birthRate.buy));
        for (int n = 0; n < 2; ++n) ASSERT_TRUE(game.Press(panel.deathRate.buy));
        ASSERT_TRUE(game.Press(panel.sellPrice.buy));
        for (int n = 0; n < 3; ++n) ASSERT_TRUE(game.Press(panel.enclosure.buy));
        // Lets the panel refresh once, so the labels recorded next are settled ones.
        game.Advance(1.0);
        before = PanelTexts(game);
        const ItemManager& row = game.row(0);
        prices[0] = row.brBoostCost, prices[1] = row.drBoostCost, prices[2] = row.spBoostCost,
        prices[3] = row.encBoostCost;
        game.Quit();
    }
    GameFixture game(FixtureOptions{.dataDir = dir.path()});
    const ItemManager& row = game.row(0);
    EXPECT_EQ(row.brBoostLevel, 4);
    EXPECT_EQ(row.drBoostLevel, 2);
    EXPECT_EQ(row.spBoostLevel, 1);
    EXPECT_EQ(row.encBoostLevel, 3);
    // Compared exactly: the prices after the load must equal those reached purchase by purchase,
    // to the last bit.
    EXPECT_EQ(row.brBoostCost, prices[0]);
    EXPECT_EQ(row.drBoostCost, prices[1]);
    EXPECT_EQ(row.spBoostCost, prices[2]);
    EXPECT_EQ(row.encBoostCost, prices[3]);
    ASSERT_TRUE(game.Press(game.rowView(0).upgrade));
    // The effects depend on the animal count too, so equal labels also mean that the 60 animals
    // came back.
    EXPECT_EQ(PanelTexts(game), before);
    // Index 3 is the birth rate's price and index 12 the enclosure's, 30 x 1.6^3 = 122.88. The
    // fixed texts make sure the two games do not merely agree on a wrong value.
    EXPECT_EQ(before[3], "$ 15.19");  // 3 x 1.5^4 = 15.1875
    EXPECT_EQ(before[12], "$ 122.88");
}
