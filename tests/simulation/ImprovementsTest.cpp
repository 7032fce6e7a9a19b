// The improvements and exhibits of the open zoo, bought from their panel as a player buys them:
// prices, what each purchase gives (visitors, income, animal prices), the benefit labels of the
// start step and of a purchase, the affordability loops, the price refresh and the 1 % price cut,
// the two one-time improvements, and a save taken after buying that loads the same zoo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interface/Help.h"
#include "interface/UIManager.h"
#include "platform/Animator.h"
#include "progression/RareAnimals.h"
#include "simulation/Build.h"
#include "simulation/ImprovementTable.h"
#include "simulation/ItemManager.h"
#include "simulation/Money.h"
#include "simulation/OpenZoo.h"
#include "simulation/Stats.h"
#include "simulation/UIUpdates.h"
#include "simulation/Visitors.h"
#include "support/GameFixture.h"

using testing_support::FixtureOptions;
using testing_support::GameFixture;
using testing_support::TempFolder;

namespace {

// The zoo opened with no lasting bonuses, `species` owned and `cash` left; `income` false leaves
// the visitors paying nothing, so the cash stays exactly where a test puts it.
void OpenTheZoo(GameFixture& game, float cash, int species = 1, bool income = false) {
    // An ASSERT that fails in here leaves only this helper, and the calling test runs on. The
    // helpers that use ASSERT return void because the macro needs it.
    game.ClearLastingBonuses();
    // The question is answered only while its panel is showing, so the helper also works on a
    // scene where it is already gone.
    if (game.scene().welcomeScreen.panel->activeSelf()) ASSERT_TRUE(game.PressPlay());
    Stats::speciesOwned = species;
    // The extra 200 pays for the opening, so that a test can ask for less than that: with cash 40
    // the zoo opens from 240 and is left with 40.
    Money::cash = cash + 200.0f;
    ASSERT_TRUE(game.PressOpenZoo());
    if (!income) Visitors::visitorIncome = 0.0f;
    // The visitors are recomputed after the species count and the income have been changed, so
    // that the totals and labels match what the test asked for.
    game.scene().visitors->VisitorUIUpdate();
    Money::cash = cash;  // the same unless the 200 are lost beside a large cash
}

// Opens the improvements panel from its bottom-bar button, as a player would to see its prices
// refreshed: opening the zoo shows the panel without a refresh, so an open panel is closed first.
void OpenThePanel(GameFixture& game) {
    platform::Button* button = game.scene().bottomBar.improvementsButton;
    // The button is a toggle. If the panel is open, one press would only close it, so it is
    // pressed twice and the refresh that comes with opening takes place.
    if (UIManager::improvementsOpen) ASSERT_TRUE(game.Press(button));
    ASSERT_TRUE(game.Press(button));
    ASSERT_TRUE(UIManager::improvementsOpen);
    ASSERT_TRUE(game.scene().improvements.panel->activeSelf());
}

// at() throws on an index outside the 23 improvements instead of reading past the list.
Build& Improvement(GameFixture& game, int k) { return *game.scene().improvements.builds.at(static_cast<std::size_t>(k)); }

bool PressBuy(GameFixture& game, int k) {
    // The result says whether the press reached the button, not whether a purchase followed; a
    // press with too little cash also returns true, so callers check the count or the cash.
    return game.Press(game.scene().improvements.buyButtons.at(static_cast<std::size_t>(k)));
}

// Buys improvements 0 to k - 1 once each, in order (each row shows once the one before is bought).
void BuyEachBefore(GameFixture& game, int k) {
    // Order matters, as a row that is not shown yet cannot be pressed. The caller needs cash for
    // the whole chain, and the panel must be open; buying 0 to 19 includes the robot monkey, which
    // triples the income.
    for (int j = 0; j < k; ++j) ASSERT_TRUE(PressBuy(game, j)) << "improvement " << j;
}

}  // namespace

TEST(ImprovementPrices, GrowWithEachPurchaseInSinglePrecision) {
    struct Case {
        const char* why;
        int k;
        int purchases;
        float discount;  // rare animal 5's improvement discount
        float cost;
        const char* label;
    };
    // The price is the base times the growth once per purchase, less the discount, rounded to a
    // whole number with halves to even. The third drinks stand is 500 x 0.88 x 1.25 x 1.25 =
    // 687.5, which goes up to 688, while the third bathroom, 50 x 1.3 x 1.3 = 84.5, goes down to
    // 84.
    const Case cases[] = {
        {"first bathroom", 0, 0, 0.0f, 50.0f, "$ 50.00"},
        {"second bathroom: 50 x 1.3", 0, 1, 0.0f, 65.0f, "$ 65.00"},
        {"third bathroom: 84.5 in single precision, to even", 0, 2, 0.0f, 84.0f, "$ 84.00"},
        {"first burger stand", 2, 0, 0.0f, 2000.0f, "$ 2,000"},
        {"second burger stand", 2, 1, 0.0f, 2600.0f, "$ 2,600"},
        {"first drinks stand with a discount of 0.1", 1, 0, 0.1f, 450.0f, "$ 450.00"},
        {"third drinks stand, the Yeti at level 1: 687.5, to even", 1, 2, 0.12f, 688.0f, "$ 688.00"},
        {"second classroom", 5, 1, 0.0f, 260000.0f, "$ 260,000"},
        {"second exhibit of the last biome", 22, 1, 0.0f, 1.5e22f, "$ 15.00 s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GameFixture game;
        OpenTheZoo(game, 1e30f);
        // Set before the panel is opened, because it is the refresh on opening that works the
        // discount into the first price.
        game.scene().rareAnimals->currentBenefit[5] = c.discount;
        OpenThePanel(game);
        BuyEachBefore(game, c.k);
        for (int n = 0; n < c.purchases; ++n) ASSERT_TRUE(PressBuy(game, c.k));
        EXPECT_FLOAT_EQ(Improvement(game, c.k).cost, c.cost);
        EXPECT_EQ(Improvement(game, c.k).costDisplay->text, c.label);
        // A purchase and the refresh reach the price by separate calls, so both must agree, or a
        // price would jump when the player reopens the panel.
        OpenThePanel(game);  // the refresh computes the same price
        EXPECT_FLOAT_EQ(Improvement(game, c.k).cost, c.cost);
        EXPECT_EQ(Improvement(game, c.k).costDisplay->text, c.label);
    }
}

TEST(ImprovementPrices, TheSeventhExhibitHoldsItsOpeningPriceUntilTheRefresh) {
    GameFixture game;
    OpenTheZoo(game, 1e30f);
    Build& exhibit7 = Improvement(game, 20);
    // Before a refresh the price is a tenth of the one that the formula gives afterwards: 5e17
    // against 5e18.
    EXPECT_EQ(exhibit7.cost, 5e17f);
    EXPECT_EQ(exhibit7.costDisplay->text, "$ 500.00 q");
    OpenThePanel(game);
    EXPECT_EQ(exhibit7.cost, 5e18f);
    EXPECT_EQ(exhibit7.costDisplay->text, "$ 500.00 q") << "its row is not shown: its label waits";
    BuyEachBefore(game, 20);
    // Rows 0 to 19 are bought now, so row 20 is shown and the refresh writes its label too, not
    // just its cost.
    OpenThePanel(game);
    EXPECT_EQ(exhibit7.costDisplay->text, "$ 5.00 Q");
    ASSERT_TRUE(PressBuy(game, 20));
    EXPECT_EQ(exhibit7.count, 1);
    // One purchase multiplies the refreshed price by 1.5: 5e18 becomes 7.5e18.
    EXPECT_FLOAT_EQ(exhibit7.cost, 7.5e18f);
    EXPECT_EQ(exhibit7.costDisplay->text, "$ 7.50 Q");
}

TEST(ImprovementPurchase, EachGivesItsAmountAndWritesItsLabels) {
    using E = ImprovementEffect;
    struct Case {
        int k;
        E effect;
        float amount;  // added to its visitor value (an exhibit: its biome's price factor becomes 1.1)
        const char* benefit;
    };
    // The cases must stay in rising order of k, since the loop below buys forward only. Multiplier
    // amounts are fractions that the label shows in percent: 2.5 reads 250 % and 40 reads 4,000 %.
    // The one-time improvements 19 and 21 have no case and are bought in between.
    const Case cases[] = {
        {0, E::VisitorsBonus, 5.0f, "Total: + 5 Visitors"},
        {1, E::IncomeBonus, 0.02f, "Total: + $ 0.02/ visitor"},
        {2, E::VisitorsBonus, 20.0f, "Total: + 20 Visitors"},
        {3, E::Exhibit, 0.0f, "Total: + 10 %"},
        {4, E::IncomeBonus, 0.12f, "Total: + $ 0.12/ visitor"},
        {5, E::MultiplyBonus, 0.1f, "Total: + 10 %"},
        {6, E::Exhibit, 0.0f, "Total: + 10 %"},
        {7, E::IncomeBonus, 0.8f, "Total: + $ 0.80/ visitor"},
        {8, E::MultiplyBonus, 0.4f, "Total: + 40 %"},
        {9, E::Exhibit, 0.0f, "Total: + 10 %"},
        {10, E::IncomeBonus, 4.0f, "Total: + $ 4.00/ visitor"},
        {11, E::MultiplyBonus, 2.5f, "Total: + 250 %"},
        {12, E::Exhibit, 0.0f, "Total: + 10 %"},
        {13, E::IncomeBonus, 150.0f, "Total: + $ 150.00/ visitor"},  // the short money form
        {14, E::MultiplyBonus, 40.0f, "Total: + 4,000 %"},
        {15, E::Exhibit, 0.0f, "Total: + 10 %"},
        {16, E::IncomeBonus, 750.0f, "Total: + $ 750/ visitor"},  // grouped, no decimals
        {17, E::MultiplyBonus, 200.0f, "Total: + 20,000 %"},
        {18, E::Exhibit, 0.0f, "Total: + 10 %"},
        {20, E::Exhibit, 0.0f, "Total: + 10 %"},
        {22, E::Exhibit, 0.0f, "Total: + 10 %"},
    };
    // One zoo serves all the cases, so the bonuses pile up and each check compares with the values
    // read just before its purchase.
    GameFixture game;
    OpenTheZoo(game, 1e30f);
    OpenThePanel(game);
    int bought = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(kImprovements[static_cast<std::size_t>(c.k)].upgradeName);
        for (; bought < c.k; ++bought) {  // the ones between the cases
            // The case before left only the price of its own improvement in cash, too little for
            // the next ones, so the fortune is restored and the panel reopened to enable the
            // buttons.
            Money::cash = 1e30f;
            OpenThePanel(game);
            ASSERT_TRUE(PressBuy(game, bought));
        }
        const float visitorsBonus = Visitors::visitorsBonus;
        const float incomeBonus = Visitors::visitorIncomeBonus;
        const float multiplyBonus = Visitors::visitorsMultiplyBonus;
        const float spent = Stats::improvementMoneySpent;
        const int purchased = Stats::improvementsPurchased;
        Build& b = Improvement(game, c.k);
        const float price = b.cost;
        // Twice the price keeps the subtraction exact and visible: beside 1e30 a price of 50 would
        // vanish in a float and the cash check would prove nothing.
        const float cash = price * 2.0f;  // a cash that shows what the purchase takes
        Money::cash = cash;
        OpenThePanel(game);  // the buttons follow that cash at once
        ASSERT_TRUE(PressBuy(game, c.k));
        ++bought;
        EXPECT_EQ(Money::cash, cash - price);
        EXPECT_EQ(Stats::improvementMoneySpent, spent + price);
        EXPECT_EQ(Stats::improvementsPurchased, purchased + 1);
        // Everything up to c.k has been bought once, so the number of different improvements is
        // one more than the index.
        EXPECT_EQ(Stats::improvementsDifferentPurchased, c.k + 1);
        // The expected value repeats the same float addition, so exact equality holds; the bonuses
        // that this effect does not touch must stay exactly as they were.
        EXPECT_EQ(Visitors::visitorsBonus, visitorsBonus + (c.effect == E::VisitorsBonus ? c.amount : 0.0f));
        EXPECT_EQ(Visitors::visitorIncomeBonus, incomeBonus + (c.effect == E::IncomeBonus ? c.amount : 0.0f));
        EXPECT_EQ(Visitors::visitorsMultiplyBonus, multiplyBonus + (c.effect == E::MultiplyBonus ? c.amount : 0.0f));
        if (c.effect == E::Exhibit) {
            // An exhibit covers five species in a row, beginning with the firstSpecies of its
            // table entry.
            const int first = kImprovements[static_cast<std::size_t>(c.k)].firstSpecies;
            for (int s = first; s < first + 5; ++s) EXPECT_FLOAT_EQ(game.row(s).improvementSellPriceBonus, 1.1f);
        }
        EXPECT_EQ(b.count, 1);
        EXPECT_EQ(b.benefitDisplay->text, c.benefit);
        EXPECT_EQ(b.levelDisplay->text, "1");
        // Improvement 22 is the last, so there is no row after it to show.
        if (c.k < 22) {
            EXPECT_TRUE(game.scene().improvements.objects[static_cast<std::size_t>(c.k) + 1]->activeSelf())
                << "the next row shows";
        }
    }
}

TEST(ImprovementPurchase, BenefitLabelsOfLargerTotals) {
    struct Case {
        int k;
        float benefitBefore;
        const char* label;
    };
    // Each case lands on a round total after one purchase. 999,850 + 150 gives a million in the
    // short form for improvement 13, while 999,250 + 750 gives the same million written out for
    // 16. Percent labels are stored as percent: 980,000 + 20,000 for improvement 17, whose amount
    // is 200.
    const Case cases[] = {
        {0, 995.0f, "Total: + 1,000 Visitors"},
        {1, 0.98f, "Total: + $ 1.00/ visitor"},
        {13, 999850.0f, "Total: + $ 1.00 Mil/ visitor"},
        {16, 999250.0f, "Total: + $ 1,000,000/ visitor"},
        {17, 980000.0f, "Total: + 1,000,000 %"},
        {22, 90.0f, "Total: + 100 %"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        GameFixture game;
        OpenTheZoo(game, 1e30f);
        OpenThePanel(game);
        BuyEachBefore(game, c.k);
        // Writing the total directly stands in for the many earlier purchases; the next one adds
        // its own amount to it and rewrites the label.
        Improvement(game, c.k).benefit = c.benefitBefore;
        ASSERT_TRUE(PressBuy(game, c.k));
        EXPECT_EQ(Improvement(game, c.k).benefitDisplay->text, c.label);
    }
}

TEST(ImprovementPurchase, VisitorsAndIncomeFollowTheImprovements) {
    struct Case {
        const char* why;
        std::vector<int> purchases;
        const char* visitors;
        const char* income;
    };
    // Ten species bring 10 to the power 2.53, 338.8 visitors. Five bathrooms add 25, giving 364 at
    // $ 0.10 each, or 36.40. The last case adds 5 + 20, then 10 %: 363.8 x 1.1 is 400, each paying
    // 0.10 + 0.02 + 0.12 = 0.24, or 96.00 a second.
    const Case cases[] = {
        {"five bathrooms with 10 species", {0, 0, 0, 0, 0}, "364", "$36.40 /sec"},
        {"a bathroom and a drinks stand", {0, 1}, "344", "$41.28 /sec"},
        {"up to a classroom: 10 % more visitors", {0, 1, 2, 3, 4, 5}, "400", "$96.00 /sec"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GameFixture game;
        // Income is left on, unlike in the price tests, because the income label is part of what
        // is checked.
        OpenTheZoo(game, 1e9f, 10, true);
        EXPECT_EQ(game.scene().visitorsArea.countText->text, "339");
        OpenThePanel(game);
        for (int k : c.purchases) ASSERT_TRUE(PressBuy(game, k));
        EXPECT_EQ(game.scene().visitorsArea.countText->text, c.visitors);
        EXPECT_EQ(game.scene().visitorsArea.incomeText->text, c.income);
    }
}

TEST(ImprovementPurchase, AnExhibitRaisesItsBiomesPricesOnly) {
    GameFixture game;
    OpenTheZoo(game, 1e9f, 5);
    OpenThePanel(game);
    BuyEachBefore(game, 3);
    // Taken after the bathroom, drinks and burgers, whose purchases do change the visitors, so
    // that only the exhibits lie between this text and the final check.
    const std::string visitorsText = game.scene().visitorsArea.countText->text;
    Stats::speciesOwned = 6;  // the visitors would change, were they recomputed
    for (int n = 0; n < 3; ++n) ASSERT_TRUE(PressBuy(game, 3));
    // The factor compounds, 1.1 x 1.1 x 1.1 = 1.331, while the label further down simply adds 10 %
    // for each purchase and reads 30 %.
    for (int s = 0; s < 5; ++s) EXPECT_FLOAT_EQ(game.row(s).improvementSellPriceBonus, 1.331f) << s;
    EXPECT_EQ(game.row(5).improvementSellPriceBonus, 1.0f);
    EXPECT_EQ(game.scene().rows[0].buyPrice->text, "$ 3.99");  // 3 x 1.331, one animal a click
    // Half of 3.993 is 1.9965, which the label rounds to 2.00.
    EXPECT_EQ(game.scene().rows[0].sellPrice->text, "$ 2.00");
    EXPECT_EQ(game.scene().rows[5].buyPrice->text, "$ 750.00");
    EXPECT_EQ(Improvement(game, 3).benefitDisplay->text, "Total: + 30 %");
    EXPECT_EQ(Improvement(game, 3).levelDisplay->text, "3");
    EXPECT_EQ(game.scene().visitorsArea.countText->text, visitorsText);
}

TEST(ImprovementPurchase, ThePurchaseChecksThePriceAgainstTheCashItself) {
    // The button's state comes from the last affordability step; the cash can fall before the next.
    for (int k : {0, 3, 19}) {
        SCOPED_TRACE(k);
        GameFixture game;
        OpenTheZoo(game, 1e30f);
        OpenThePanel(game);
        BuyEachBefore(game, k);
        Build& b = Improvement(game, k);
        const float cost = b.cost;
        const std::string label = b.costDisplay->text;
        const int purchased = Stats::improvementsPurchased;
        // The cash drops with no time advanced, so the button keeps its enabled state from when
        // the price was still covered, and the press gets through to the purchase's own check.
        Money::cash = cost * 0.9f;
        EXPECT_TRUE(game.scene().improvements.buyButtons[static_cast<std::size_t>(k)]->interactable);
        EXPECT_TRUE(PressBuy(game, k));
        EXPECT_EQ(b.count, 0);
        EXPECT_EQ(b.cost, cost);
        EXPECT_EQ(b.costDisplay->text, label);
        EXPECT_EQ(Money::cash, cost * 0.9f);
        EXPECT_EQ(Stats::improvementsPurchased, purchased);
        EXPECT_EQ(Stats::improvementsDifferentPurchased, k);
        Money::cash = cost;  // equality suffices
        EXPECT_TRUE(PressBuy(game, k));
        EXPECT_EQ(b.count, 1);
        // Cash equal to the price leaves exactly zero, with no rounding remainder.
        EXPECT_EQ(Money::cash, 0.0f);
    }
}

TEST(AffordabilityLoop, ButtonsFollowTheCashWhileThePanelIsOpen) {
    GameFixture game;
    OpenTheZoo(game, 40.0f);
    const auto& buttons = game.scene().improvements.buyButtons;
    Build& bathroom = Improvement(game, 0);
    Build& drinks = Improvement(game, 1);
    // Opening the zoo starts the bathroom's loop, at once; its steps come every 0.5 s.
    EXPECT_TRUE(bathroom.IsRoutineRunning("UIUpdate"));
    EXPECT_FALSE(buttons[0]->interactable);
    OpenThePanel(game);
    EXPECT_FALSE(drinks.IsRoutineRunning("UIUpdate")) << "its row is not shown";
    // The loop steps at 0.5 and 1.0 s. This stops at 0.6 s, the next advance at 0.9 s, before the
    // second step, and the one after at 1.1 s, past it.
    game.Advance(0.6);
    EXPECT_FALSE(buttons[0]->interactable);
    Money::cash = 50.0f;
    game.Advance(0.3);
    EXPECT_FALSE(buttons[0]->interactable) << "not before the loop's next step";
    game.Advance(0.2);
    EXPECT_TRUE(buttons[0]->interactable);
    // A purchase refreshes the buttons of the rows shown at once.
    ASSERT_TRUE(PressBuy(game, 0));
    EXPECT_EQ(Money::cash, 0.0f);
    EXPECT_FALSE(buttons[0]->interactable);
    EXPECT_FALSE(buttons[1]->interactable);
    EXPECT_FALSE(drinks.IsRoutineRunning("UIUpdate")) << "the drinks' loop starts with the next opening";
    OpenThePanel(game);
    EXPECT_TRUE(drinks.IsRoutineRunning("UIUpdate"));
    // 500 covers both rows: the second bathroom at 65 and the first drinks stand at exactly 500.
    Money::cash = 500.0f;
    game.Advance(0.6);
    EXPECT_TRUE(buttons[0]->interactable);
    EXPECT_TRUE(buttons[1]->interactable);
    // Closing stops the loops of the rows after the bathroom's; the bathroom's runs on.
    game.scene().uiUpdates->StopImprovementUIUpdate();
    EXPECT_TRUE(bathroom.IsRoutineRunning("UIUpdate"));
    EXPECT_FALSE(drinks.IsRoutineRunning("UIUpdate"));
    // 10 is less than either price, yet only the bathroom's button notices; the drinks' button
    // keeps the state of its last step.
    Money::cash = 10.0f;
    game.Advance(0.6);
    EXPECT_FALSE(buttons[0]->interactable);
    EXPECT_TRUE(buttons[1]->interactable) << "no loop refreshes it while the panel is closed";
}

TEST(OneTimeImprovements, TheRobotMonkeyAndItsChipAreBoughtOnce) {
    GameFixture game;
    // Income stays on so that the total is not zero; tripling zero would prove nothing.
    OpenTheZoo(game, 1e30f, 1, true);
    OpenThePanel(game);
    BuyEachBefore(game, 19);
    Build& monkey = Improvement(game, 19);
    const float income = Visitors::visitorIncomeTotal;
    const float spent = Stats::improvementMoneySpent;
    Money::cash = 6e16f;
    ASSERT_TRUE(PressBuy(game, 19));
    EXPECT_EQ(Money::cash, 6e16f - 5e16f);
    EXPECT_EQ(Stats::improvementMoneySpent, spent + 5e16f);
    EXPECT_EQ(monkey.count, 1);
    // Once bought, the price becomes 1e34 in place of a next price, which keeps the button
    // disabled for nearly any cash; the count is what stops a second purchase.
    EXPECT_EQ(monkey.cost, 1e34f);
    EXPECT_EQ(monkey.costDisplay->text, "Purchased");
    EXPECT_EQ(monkey.levelDisplay->text, "1");
    EXPECT_FALSE(game.scene().improvements.buyButtons[19]->interactable);
    EXPECT_EQ(Visitors::visitorIncomeMultiplier, 3.0f);
    EXPECT_FLOAT_EQ(Visitors::visitorIncomeTotal, income * 3.0f);
    // Reopened, the panel keeps its price and shows the robot monkey's face; a fortune above that
    // price still buys it only once.
    const platform::Image* icon = game.scene().help->improvementImages[19];
    EXPECT_EQ(icon->sprite, "emoji:🐒");
    OpenThePanel(game);
    EXPECT_EQ(icon->sprite, "emoji:🤖");
    EXPECT_EQ(monkey.costDisplay->text, "Purchased");
    EXPECT_EQ(monkey.cost, 1e34f);
    Money::cash = 1e35f;
    game.Advance(0.6);
    // With 1e35 the loop finds the price covered and enables the button again, so the press really
    // reaches the purchase and has to be turned away there.
    EXPECT_TRUE(game.scene().improvements.buyButtons[19]->interactable);
    float cash = Money::cash;
    EXPECT_TRUE(PressBuy(game, 19));
    EXPECT_EQ(monkey.count, 1);
    EXPECT_EQ(Money::cash, cash);
    Help::monkeyApocalypse = true;
    OpenThePanel(game);
    EXPECT_EQ(icon->sprite, "emoji:👾");
    // The flag is static, so it is put back before the rest of the test goes on.
    Help::monkeyApocalypse = false;
    // The chip ends the tripled income.
    ASSERT_TRUE(PressBuy(game, 20));
    Build& chip = Improvement(game, 21);
    Money::cash = 1.5e20f;
    ASSERT_TRUE(PressBuy(game, 21));
    EXPECT_EQ(chip.count, 1);
    EXPECT_EQ(chip.costDisplay->text, "Purchased");
    EXPECT_EQ(Visitors::visitorIncomeMultiplier, 1.0f);
    EXPECT_FALSE(game.scene().improvements.buyButtons[21]->interactable);
    Money::cash = 1e35f;
    OpenThePanel(game);
    EXPECT_TRUE(game.scene().improvements.buyButtons[21]->interactable);
    cash = Money::cash;
    EXPECT_TRUE(PressBuy(game, 21));
    EXPECT_EQ(chip.count, 1);
    EXPECT_EQ(Money::cash, cash);
    EXPECT_EQ(Visitors::visitorIncomeMultiplier, 1.0f);
    // Improvements 0 to 21 count once each; the refused second presses added nothing.
    EXPECT_EQ(Stats::improvementsDifferentPurchased, 22);
}

TEST(ImprovementPriceRefresh, RewritesThePricesOfTheRowsShown) {
    struct Case {
        const char* why;
        int bought;  // improvements 0 to bought - 1
        int lastWritten;
    };
    // Labels are written up to the row after the last bought one, held to index 22, and rows 0 and
    // 1 are written even when nothing has been bought.
    const Case cases[] = {
        {"none bought: improvements 0 and 1", 0, 1},
        {"three bought", 3, 3},
        {"all but the last", 22, 22},
        {"all", 23, 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GameFixture game;
        OpenTheZoo(game, 0.0f);
        for (int k = 0; k < c.bought; ++k) Improvement(game, k).count = 1;
        // The counts are set by hand, so the number of different purchases must be set to match:
        // it decides how far the labels are written.
        Stats::improvementsDifferentPurchased = c.bought;
        // A marker that no price can produce, so a row that was skipped can be told from one
        // rewritten with the same text.
        for (Build* b : game.scene().improvements.builds) b->costDisplay->text = "stale";
        // A real purchase would have set this price; with the count set by hand it has to be set
        // by hand as well.
        if (c.bought > 19) Improvement(game, 19).cost = 1e34f;
        game.scene().uiUpdates->ImprovementPriceRefresh();
        for (int k = 0; k < 23; ++k) {
            SCOPED_TRACE(k);
            Build& b = Improvement(game, k);
            if (k == 19 && c.bought > 19) {
                EXPECT_EQ(b.cost, 1e34f) << "a bought one-time improvement keeps its price";
                EXPECT_EQ(b.costDisplay->text, "Purchased");
                continue;
            }
            const ImprovementRow& row = kImprovements[static_cast<std::size_t>(k)];
            if (row.effect != ImprovementEffect::OneTime) {
                // The costs are recomputed for the hidden rows too, even though their labels wait.
                // With a count of 0 or 1 the growth applies once at most.
                EXPECT_FLOAT_EQ(b.cost, k < c.bought ? b.baseCost * row.growth : b.baseCost);
            }
            if (k <= c.lastWritten) {
                EXPECT_NE(b.costDisplay->text, "stale");
            } else {
                EXPECT_EQ(b.costDisplay->text, "stale");
            }
        }
    }
}

TEST(ImprovementPermPriceBoost, LowersEveryPriceAndNeverWritesPastTheLastLabel) {
    struct Case {
        int bought;
        int lastWritten;
    };
    // This reaches one label further than the price refresh: with five bought it writes up to row
    // 6, where the refresh would stop at row 5. The limit of 22 matters for the last two cases.
    const Case cases[] = {{0, 1}, {5, 6}, {22, 22}, {23, 22}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bought);
        GameFixture game;
        OpenTheZoo(game, 0.0f);
        app::Scene& s = game.scene();
        // A label after the last improvement's: nothing may write it.
        platform::ScreenObject beyond("Beyond");
        platform::Text* beyondLabel = beyond.AddText();
        beyondLabel->text = "untouched";
        // The label is put directly after the last real one, so a loop running one step too far
        // would overwrite it instead of going unnoticed.
        s.uiUpdates->costDisplay.push_back(beyondLabel);
        // The panel is opened before the counts are set, so the prices are still those of a first
        // purchase.
        OpenThePanel(game);
        for (int k = 0; k < c.bought; ++k) Improvement(game, k).count = 1;
        Stats::improvementsDifferentPurchased = c.bought;
        if (c.bought > 19) Improvement(game, 19).cost = 1e34f;
        std::vector<float> before;
        for (Build* b : s.improvements.builds) {
            before.push_back(b->cost);
            b->costDisplay->text = "stale";
        }
        s.uiUpdates->ImprovementPermPriceBoost();
        for (int k = 0; k < 23; ++k) {
            SCOPED_TRACE(k);
            Build& b = Improvement(game, k);
            // The cut is applied to the current price and not worked out anew from the count, and
            // it reaches the hidden rows and the 1e34 of a bought robot monkey as well.
            EXPECT_EQ(b.cost, before[static_cast<std::size_t>(k)] * 0.99f);
            const std::string expected = k > c.lastWritten    ? "stale"
                                         : b.BoughtOnce()     ? "Purchased"
                                                              : b.PriceText();
            EXPECT_EQ(b.costDisplay->text, expected);
        }
        // 50 x 0.99, even where the bathroom's count is 1, because the price had not been
        // recomputed for that count.
        EXPECT_EQ(Improvement(game, 0).costDisplay->text, "$ 49.50");
        EXPECT_EQ(beyondLabel->text, "untouched");
        // The extra label belongs to a local object that is destroyed before the game, so the
        // scene must not keep a pointer to it.
        s.uiUpdates->costDisplay.pop_back();
    }
}

TEST(ImprovementLabels, TheStartStepWritesTheLoadedValuesInItsOwnForms) {
    struct Case {
        int k;
        int count;
        float benefit;
        const char* cost;
        const char* benefitLabel;
    };
    // These forms differ from those after a purchase: two spaces before a number of visitors, a
    // space before the slash, and no grouping in 1500.00. Prices are rounded to a whole number
    // before they are written, so 781.25 reads 781.00.
    const Case cases[] = {
        {0, 2, 10.0f, "$ 84.00", "Total: +  10 Visitors"},
        {1, 2, 0.04f, "$ 781.00", "Total: + $ 0.04 / Visitor"},  // 781.25, rounded
        {2, 60, 1200.0f, "$ 2,000", "Total: +  1,200 Visitors"},
        {3, 1, 10.0f, "$ 13,500", "Total: + 10 %"},
        {5, 3, 30.0f, "$ 439,400", "Total: + 30 %"},
        {13, 2, 300.0f, "$ 364.50 Bil", "Total: + $ 300.00 / Visitor"},
        {16, 2, 1500.0f, "$ 98.00 Tri", "Total: + $ 1500.00 / Visitor"},
        {17, 2, 40000.0f, "$ 675.00 Tri", "Total: + 40,000 %"},
        {19, 1, 0.0f, "Purchased", "Total: + % 0.00 Income Per Visitor"},
        {21, 1, 0.0f, "Purchased", "Total: + % 0.00 Income Per Visitor"},
        {22, 1, 10.0f, "$ 15.00 s", "Total: + 10 %"},
    };
    // Declared outside the block so that the folder outlives both games; the inner block ends the
    // first game before the second one loads from it.
    TempFolder dir;
    {
        GameFixture game(FixtureOptions{.dataDir = dir.path()});
        OpenTheZoo(game, 1000.0f);
        for (const Case& c : cases) {
            Build& b = Improvement(game, c.k);
            b.count = c.count;
            b.benefit = c.benefit;
            // The prices are worked out from the counts just set, except for the one-time
            // improvements, which get the price that a purchase leaves.
            b.cost = kImprovements[static_cast<std::size_t>(c.k)].effect == ImprovementEffect::OneTime
                         ? 1e34f
                         : b.PriceFormula();
        }
        // With a count of 60 the formula would give far more than 2,000, so the label after
        // loading shows that the saved price is used as it is.
        Improvement(game, 2).cost = 2000.0f;  // a price the save keeps as it was
        // Quitting writes the save that the second game reads.
        game.Quit();
    }
    GameFixture game(FixtureOptions{.dataDir = dir.path()});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        const Build& b = Improvement(game, c.k);
        EXPECT_EQ(b.count, c.count);
        EXPECT_EQ(b.costDisplay->text, c.cost);
        EXPECT_EQ(b.benefitDisplay->text, c.benefitLabel);
        EXPECT_EQ(b.levelDisplay->text, std::to_string(c.count));
    }
}

TEST(ImprovementsSave, ASaveAfterBuyingLoadsTheSamePricesLabelsAndEffects) {
    TempFolder dir;
    const std::vector<int> purchases = {0, 0, 1, 2, 3, 3, 3};
    {
        GameFixture game(FixtureOptions{.dataDir = dir.path()});
        OpenTheZoo(game, 1e6f, 5);
        OpenThePanel(game);
        for (int k : purchases) ASSERT_TRUE(PressBuy(game, k));
        game.Quit();
    }
    GameFixture game(FixtureOptions{.dataDir = dir.path()});
    struct Case {
        int k;
        int count;
        float cost;
        const char* costLabel;
        const char* benefitLabel;  // the start step's form
    };
    // The third exhibit purchase leaves 10,000 x 1.35 x 1.35 x 1.35 = 24,603.75, rounded to
    // 24,604. Improvement 4 was not bought and is here as the next row shown.
    const Case cases[] = {
        {0, 2, 84.0f, "$ 84.00", "Total: +  10 Visitors"},
        {1, 1, 625.0f, "$ 625.00", "Total: + $ 0.02 / Visitor"},
        {2, 1, 2600.0f, "$ 2,600", "Total: +  20 Visitors"},
        {3, 3, 24604.0f, "$ 24,604", "Total: + 30 %"},
        {4, 0, 50000.0f, "$ 50,000", "Total: + $ 0.00 / Visitor"},
    };
    // Run twice: straight after loading, when the prices come from the save, and after opening the
    // panel, when the refresh has computed them again. The benefit labels must keep the start
    // step's form both times.
    auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.k);
            const Build& b = Improvement(game, c.k);
            EXPECT_EQ(b.count, c.count);
            EXPECT_EQ(b.cost, c.cost);
            EXPECT_EQ(b.costDisplay->text, c.costLabel);
            EXPECT_EQ(b.benefitDisplay->text, c.benefitLabel);
            EXPECT_TRUE(game.scene().improvements.objects[static_cast<std::size_t>(c.k)]->activeSelf());
        }
        // Four different improvements were bought, so rows 0 to 4 are shown and row 5 is not.
        EXPECT_FALSE(game.scene().improvements.objects[5]->activeSelf());
    };
    check("loaded");
    OpenThePanel(game);
    check("the panel opened after the load");
    // Two bathrooms at 5 and one burger stand at 20.
    EXPECT_EQ(Visitors::visitorsBonus, 30.0f);
    EXPECT_EQ(Visitors::visitorIncomeBonus, 0.02f);
    for (int s = 0; s < 5; ++s) EXPECT_FLOAT_EQ(game.row(s).improvementSellPriceBonus, 1.331f);
    EXPECT_EQ(game.scene().rows[0].buyPrice->text, "$ 3.99");
    EXPECT_EQ(Stats::improvementsPurchased, 7);
    EXPECT_EQ(Stats::improvementsDifferentPurchased, 4);
    // The terms are the prices at the moment of each purchase, in order: two bathrooms, a drinks
    // stand, a burger stand, and the exhibit three times, growing by 1.35.
    EXPECT_EQ(Stats::improvementMoneySpent, 50.0f + 65.0f + 500.0f + 2000.0f + 10000.0f + 13500.0f + 18225.0f);
    // Five species (5 to the power 2.53, 58.7) and 30 visitors more.
    EXPECT_EQ(game.scene().visitorsArea.countText->text, "89");
}

TEST(ImprovementsSave, TheRobotMonkeyStaysPurchasedAfterALoad) {
    TempFolder dir;
    {
        GameFixture game(FixtureOptions{.dataDir = dir.path()});
        OpenTheZoo(game, 1e30f);
        OpenThePanel(game);
        // Buys 0 to 19, so the robot monkey at index 19 is the last one bought before the save.
        BuyEachBefore(game, 20);
        game.Quit();
    }
    GameFixture game(FixtureOptions{.dataDir = dir.path()});
    Build& monkey = Improvement(game, 19);
    EXPECT_EQ(monkey.count, 1);
    EXPECT_EQ(monkey.cost, 1e34f);
    EXPECT_EQ(monkey.costDisplay->text, "Purchased");
    // The tripled income has to be in force again after loading, without another purchase.
    EXPECT_EQ(Visitors::visitorIncomeMultiplier, 3.0f);
    EXPECT_TRUE(game.scene().improvements.objects[20]->activeSelf());
    OpenThePanel(game);
    EXPECT_EQ(monkey.costDisplay->text, "Purchased");
    // Opening the panel replaces the seventh exhibit's opening price by the formula's 5e18, while
    // the monkey's label stays as it is.
    EXPECT_EQ(Improvement(game, 20).costDisplay->text, "$ 5.00 Q");
}

TEST(OneTimeImprovements, TheRobotMonkeysSetUpAfterALoadInItsSecondAct) {
    for (bool secondAct : {false, true}) {
        SCOPED_TRACE(secondAct);
        GameFixture game;
        OpenTheZoo(game, 1e30f);
        Build& monkey = Improvement(game, 19);
        const std::string label = monkey.costDisplay->text;
        game.scene().help->roboMonkeyPart2 = secondAct;
        // The robot monkey has not been bought in this zoo, so it is the second act's flag that
        // makes the set-up disable the button and write Purchased. Without the flag, the label
        // stays as it was and the button can be pressed.
        monkey.RoboMonkeySetup();
        EXPECT_EQ(game.scene().improvements.buyButtons[19]->interactable, !secondAct);
        EXPECT_EQ(monkey.costDisplay->text, secondAct ? "Purchased" : label);
    }
}
