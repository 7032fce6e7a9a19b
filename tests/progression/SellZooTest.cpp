// Selling the zoo: the fossil table, the sell panel's rule and texts, the double sale, a full sale
// and the state of the next zoo, the history of sold zoos.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/Scene.h"
#include "interface/Help.h"
#include "interface/UIManager.h"
#include "persistence/SaveLoad.h"
#include "platform/DateTime.h"
#include "progression/Boosts.h"
#include "progression/Challenge.h"
#include "progression/Events.h"
#include "progression/RareAnimals.h"
#include "progression/Trader.h"
#include "simulation/BuyMultiplier.h"
#include "simulation/ItemManager.h"
#include "simulation/Money.h"
#include "simulation/NumberConverter.h"
#include "simulation/OpenZoo.h"
#include "simulation/Stats.h"
#include "simulation/Visitors.h"
#include "support/GameFixture.h"

using platform::DateTime;
using testing_support::GameFixture;

namespace {

// A zoo worth exactly `value`: no animals, the value held as cash.
void ZooWorth(float value) {
    // ZooWorth sets static totals only and removes no animals, so it belongs on a freshly made
    // game. The sale price is not updated here: it changes when the sell panel opens or
    // SellZooCalc runs, so set the worth before either.
    Money::cash = value;
    // Both spending totals are cleared so that cash alone makes up the worth; a leftover amount
    // would break the exact comparison with totalZooValue in the panel test.
    Stats::improvementMoneySpent = 0.0f;
    Stats::upgradeMoneySpent = 0.0f;
}

}  // namespace

// Walks the lower bound of each band together with its two neighbouring floats, so a bound that is
// off by a single float step, or that excludes its own value, shows up.
TEST(SellZoo, FossilTableAtEveryBandAndItsFloatBoundaries) {
    // Band n = [10^(8+n), 10^(9+n)) pays floor((9 + n)^2 / 4); from 1e32 on, 272.
    const float floors[25] = {1e8f,  1e9f,  1e10f, 1e11f, 1e12f, 1e13f, 1e14f, 1e15f, 1e16f,
                              1e17f, 1e18f, 1e19f, 1e20f, 1e21f, 1e22f, 1e23f, 1e24f, 1e25f,
                              1e26f, 1e27f, 1e28f, 1e29f, 1e30f, 1e31f, 1e32f};
    // The payment expected just under the current bound: 0 under the first one, then whatever the
    // previous band pays.
    int below = 0;
    for (int n = 0; n < 25; ++n) {
        // Integer division does the flooring: n = 0 gives 81 / 4 = 20, n = 2 gives 121 / 4 = 30,
        // and n = 24 gives 1089 / 4 = 272, the top payment.
        const int want = (9 + n) * (9 + n) / 4;
        SCOPED_TRACE(n);
        EXPECT_EQ(Stats::BaseFossilValue(floors[n]), want);
        // Stepping towards 0 gives the largest float under the bound, which must still pay the
        // lower band. The next line steps towards 1e38, which lies above every bound in the table.
        EXPECT_EQ(Stats::BaseFossilValue(std::nextafter(floors[n], 0.0f)), below);
        EXPECT_EQ(Stats::BaseFossilValue(std::nextafter(floors[n], 1e38f)), want);
        below = want;
    }
    EXPECT_EQ(Stats::BaseFossilValue(0.0f), 0);
    EXPECT_EQ(Stats::BaseFossilValue(-5.0f), 0);
    EXPECT_EQ(Stats::BaseFossilValue(99999992.0f), 0);  // the float just below 1e8
    EXPECT_EQ(Stats::BaseFossilValue(static_cast<float>(1e11)), 36);
    EXPECT_EQ(Stats::BaseFossilValue(99999997952.0f), 36);  // float(1e11) itself, below the exact 1e11
    // Floats of this size are 8192 apart, so nothing lies between this value and the one above.
    // Comparing with an exact 1e11 held as a double would put float(1e11) itself into the band
    // that pays 30.
    EXPECT_EQ(Stats::BaseFossilValue(99999989760.0f), 30);  // the float just below it
    // Close to the largest finite float, and then infinity: the top band has no upper end, so a
    // huge worth neither overflows nor falls back to 0.
    EXPECT_EQ(Stats::BaseFossilValue(3e38f), 272);
    EXPECT_EQ(Stats::BaseFossilValue(INFINITY), 272);
}

// The plain sale needs a worth of at least 1e8 and neither a running challenge nor a waiting
// challenge reward; the double sale needs 60 gems on top. The fossil figures are shown even when
// the sale is barred, as the challenge rows expect 42 and 21.
TEST(SellZoo, PanelAllowsTheSaleFromOneHundredMillion) {
    struct Case {
        const char* why;
        float value;
        bool challengeRunning;
        bool rewardWaiting;
        int gems;
        bool sellable;
        bool doubleSellable;
        // The bonus is half the base, with ties going to the even number: 25 gives 12.5 and so 12,
        // while 20 gives exactly 10.
        int base, bonus;
    };
    const Case cases[] = {
        {"exactly 1e8", 1e8f, false, false, 60, true, true, 20, 10},
        {"the float below 1e8", std::nextafter(1e8f, 0.0f), false, false, 100, false, false, 0, 0},
        {"59 gems", 1e8f, false, false, 59, true, false, 20, 10},
        {"a running challenge", 1e12f, true, false, 100, false, false, 42, 21},
        {"a challenge reward waiting", 1e12f, false, true, 100, false, false, 42, 21},
        {"25 fossils: the bonus 12.5 rounds to even", 1e9f, false, false, 0, true, false, 25, 12},
        {"1e32 and beyond", 1e35f, false, false, 60, true, true, 272, 136},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GameFixture game;
        Stats& stats = *game.scene().stats;
        // Worth, gems and challenge flags are all in place before the panel opens, because the
        // buttons and texts are read straight after opening, with no further frames run.
        ZooWorth(c.value);
        Money::science = c.gems;
        game.scene().challenge->challengeActiveBool = c.challengeRunning;
        game.scene().challenge->challengeRewardReady = c.rewardWaiting;
        ASSERT_TRUE(game.PressPlay());
        ASSERT_TRUE(game.OpenSellZooPanel());
        EXPECT_TRUE(UIManager::sellZooPanelOpen);
        EXPECT_EQ(Stats::totalZooValue, c.value);
        EXPECT_EQ(stats.sellZooButton->interactable, c.sellable);
        EXPECT_EQ(stats.tradeGemsForFossilsButton->interactable, c.doubleSellable);
        EXPECT_EQ(stats.sellZooRequirementText->activeSelf(), !c.sellable);
        // The challenge rows expect this same text although their zoo is worth 1e12; what sets
        // them apart is the separate challenge text checked next.
        if (!c.sellable) {
            EXPECT_EQ(stats.sellZooCurrentValueDisplay->text, "Your zoo must be worth over $100 Mil to sell");
        }
        EXPECT_EQ(stats.sellZooChallengeActiveText->activeSelf(), c.challengeRunning || c.rewardWaiting);
        EXPECT_EQ(stats.sellZooCurrentValueText->text,
                  "$" + NumberConverter::instance->GetNumberIntoString(c.value, false, false));
        EXPECT_EQ(stats.sellZooFossilAmountText->text, std::to_string(c.base));
        EXPECT_TRUE(stats.tRexBonusTextObject->activeSelf());  // every game owns the T-Rex
        EXPECT_EQ(stats.tRexBonusText->text, std::to_string(c.bonus));
        // This field is the amount that a plain sale pays out, so it has to agree with the total
        // on the panel.
        EXPECT_EQ(stats.zooTotalSellPrice, c.base + c.bonus);
        EXPECT_EQ(stats.totalSellZooFossilAmountText->text, std::to_string(c.base + c.bonus));
    }
}

// With no bonus the total would only repeat the base, so the total is hidden along with the bonus,
// in both sets of text objects. The price is then the bare 25 of the 1e9 band.
TEST(SellZoo, WithoutTheTRexTheBonusHides) {
    GameFixture game;
    game.ClearLastingBonuses();
    Stats& stats = *game.scene().stats;
    ZooWorth(1e9f);
    ASSERT_TRUE(game.PressPlay());
    ASSERT_TRUE(game.OpenSellZooPanel());
    EXPECT_FALSE(stats.tRexBonusTextObject->activeSelf());
    EXPECT_FALSE(stats.totalSellZooFossilAmountTextObject->activeSelf());
    EXPECT_FALSE(stats.tRexBonusTextObject2->activeSelf());
    EXPECT_FALSE(stats.totalSellZooFossilAmountTextObject2->activeSelf());
    EXPECT_EQ(stats.zooTotalSellPrice, 25);
}

// A worth of 1e8 pays 20 and the T-Rex adds 10, hence 30. The first button only opens the
// confirmation; the confirm button carries out the sale, closes the panel and clears its open
// flag.
TEST(SellZoo, ConfirmationTextsAndTheSale) {
    GameFixture game;
    app::Scene& scene = game.scene();
    ZooWorth(1e8f);
    ASSERT_TRUE(game.PressPlay());
    ASSERT_TRUE(game.OpenSellZooPanel());
    ASSERT_TRUE(game.Press(scene.stats->sellZooButton));
    EXPECT_TRUE(scene.sellZoo.confirmPanel->ActiveInHierarchy());
    EXPECT_EQ(scene.stats->sellZooForFossilsCheckText->text, "Are you sure you want to sell your zoo for 30 fossils");
    ASSERT_TRUE(game.Press(scene.sellZoo.confirmButton));
    EXPECT_EQ(Money::prestigePoints, 30);
    EXPECT_EQ(scene.topBar.fossilsText->text, "30");
    EXPECT_FALSE(scene.sellZoo.panel->activeSelf());
    EXPECT_FALSE(UIManager::sellZooPanelOpen);
    EXPECT_EQ(Stats::zoosSold, 1);
}

// The price of 30 is paid twice, once by the sale and once by the gem trade. The two halves are
// counted apart, while the player's fossils and the analytics line show the full 60. It still
// counts as one sold zoo.
TEST(SellZoo, DoubleSalePaysTwiceForSixtyGems) {
    GameFixture game;
    app::Scene& scene = game.scene();
    ZooWorth(1e8f);
    Money::science = 100;
    ASSERT_TRUE(game.PressPlay());
    ASSERT_TRUE(game.OpenSellZooPanel());
    ASSERT_TRUE(game.Press(scene.stats->tradeGemsForFossilsButton));
    EXPECT_EQ(scene.stats->tradeGemsForFossilsAmountText->text,
              "Selling your zoo for double fossils earns you 60 fossils \n\nYou will spend 60 gems");
    ASSERT_TRUE(game.Press(scene.sellZoo.doubleSaleConfirmButton));
    EXPECT_EQ(Money::prestigePoints, 60);
    EXPECT_EQ(Money::science, 40);
    EXPECT_EQ(scene.topBar.gemsText->text, "40");
    EXPECT_EQ(scene.stats->tradeGemsForFossilsCount, 1);
    // The extra half bought with gems; it does not enter totalFossilsEarned.
    EXPECT_EQ(scene.stats->tradeGemsForFossilsAmount, 30);
    EXPECT_EQ(scene.rareAnimals->totalFossilsEarned, 30);  // the sale's own payment
    EXPECT_EQ(Stats::zoosSold, 1);
    EXPECT_TRUE(scene.challenge->doubleFossilsBool);
    EXPECT_EQ(game.AnalyticsLinesWith("\"Doubled Fossils\""), 1);
    EXPECT_EQ(game.AnalyticsLinesWith("\"Fossils Earned\":60"), 1);
}

// TradeGemsForFossils is called directly, past the button that would be disabled, so its own
// checks must refuse the sale. A refusal leaves fossils, gems, the sale count and the double
// sale's records untouched.
TEST(SellZoo, DoubleSaleChecksGemsAndTheRuleItself) {
    struct Case {
        const char* why;
        float value;
        int gems;
        bool challenge;
    };
    const Case cases[] = {
        {"59 gems", 1e9f, 59, false},
        {"below 1e8", std::nextafter(1e8f, 0.0f), 100, false},
        {"a running challenge", 1e9f, 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GameFixture game;
        Stats& stats = *game.scene().stats;
        ZooWorth(1e9f);
        Money::science = 100;
        // This leaves a price of 37 behind (25 and the T-Rex's 12). Since it is not computed again
        // after the worth changes, a missing check would show up as a payment instead of passing
        // unnoticed with a price of 0.
        stats.SellZooCalc();  // a price computed while the sale was allowed
        ZooWorth(c.value);
        Money::science = c.gems;
        game.scene().challenge->challengeActiveBool = c.challenge;
        stats.TradeGemsForFossils();
        EXPECT_EQ(Money::prestigePoints, 0);
        EXPECT_EQ(Money::science, c.gems);
        EXPECT_EQ(Stats::zoosSold, 0);
        EXPECT_EQ(stats.tradeGemsForFossilsCount, 0);
        EXPECT_FALSE(game.scene().challenge->doubleFossilsBool);
    }
}

// Moves a wide range of state away from its starting values, sells through the panel, then checks
// what was paid, what was added to the lifetime counters, what was reset and what was kept. A
// field added to the reset needs a non-default value here first, or its check proves nothing.
TEST(SellZoo, FullSaleOfATwelveSpeciesOpenZoo) {
    GameFixture game;
    app::Scene& scene = game.scene();
    Stats& stats = *scene.stats;
    ASSERT_TRUE(game.GrowZoo(12));
    ASSERT_TRUE(game.PressOpenZoo());
    ASSERT_TRUE(game.PressMultiplier(10));
    for (int k = 0; k < 12; ++k) {
        // Differs per species, so the lifetime total shows that each row was added once: 12 times
        // 10, plus 0 + 1 + ... + 11 = 66.
        game.row(k).animalsBorn = 10 + k;
        game.row(k).animalsDead = 2;
        game.row(k).animalsBought = 5;
        game.row(k).animalsSold = 1;
        game.row(k).brBoostLevel = 3;
        game.row(k).maxCount = 400;
    }
    scene.rareAnimals->cashEarnedFromShinigami[3] = 77.0f;
    scene.rareAnimals->cashEarnedFromShinigamiTotal = 77.0f;
    Trader::tradePostOpen = true;
    scene.trader->tradeActive1 = true;
    scene.trader->trade2Unlocked = true;
    scene.events->escapeAnimalBool = true;
    Help::monkeyApocalypse = true;
    scene.help->roboMonkeyPart2 = true;
    Boosts::visitorBoostActive = true;
    Visitors::visitorsBonus = 50.0f;
    Stats::improvementMoneySpent = 1e6f;
    Stats::upgradeMoneySpent = 2e6f;
    Stats::visitorsTotalIncome = 3e6f;
    // Large enough to outweigh the few millions spent above, which keeps the worth between 1e9 and
    // 1e10, where the base payment is 25.
    Money::cash = 5e9f;
    Money::science = 7;
    // 90 minutes is the 1.5 hours expected in the analytics, or 5400 s at 10,000,000 ticks a
    // second = 54,000,000,000 ticks.
    const DateTime start = DateTime::Now().AddMinutes(-90.0);
    Stats::currentZooStartDate = start;
    // With a zero age stored, the sale can report 1.5 hours only by working out the age itself.
    stats.currentZooAge = {};  // the statistics panel never computed it
    // Kept for the end of the test: the sale restarts the free gift's timer but must leave the
    // daily gift's alone.
    const DateTime dailyGift = Events::eventDailyGiftStartTime;

    ASSERT_TRUE(game.OpenSellZooPanel());
    // Read before the sale, which brings totalZooValue down to the new zoo's 150.
    const float soldValue = Stats::totalZooValue;
    ASSERT_GE(soldValue, 5e9f);
    ASSERT_LT(soldValue, 1e10f);
    ASSERT_TRUE(game.Press(stats.sellZooButton));
    ASSERT_TRUE(game.Press(scene.sellZoo.confirmButton));
    // Compared for exact equality with the times stored by the sale, so the game must not be
    // advanced between the confirmation and this line.
    const DateTime now = DateTime::Now();

    // Fossils: 25 for a zoo worth 1e9 to 1e10, 12 more from the T-Rex.
    EXPECT_EQ(Money::prestigePoints, 37);
    EXPECT_EQ(scene.rareAnimals->totalFossilsEarned, 37);
    EXPECT_EQ(Money::science, 7);
    EXPECT_EQ(Stats::zoosSold, 1);
    EXPECT_EQ(stats.pastZooValue[0], soldValue);
    EXPECT_EQ(stats.pastZooSellDate[0], now);
    EXPECT_EQ(Stats::currentZooStartDate, now);
    // The first sale reports the zoo's age at the sale.
    EXPECT_EQ(game.AnalyticsLinesWith("\"1st Zoo Sold\""), 1);
    EXPECT_EQ(game.AnalyticsLinesWith("\"Fossils Earned This Zoo\":37"), 1);
    EXPECT_EQ(game.AnalyticsLinesWith("\"Total Game Hours\":1.5"), 1);
    EXPECT_EQ(game.AnalyticsLinesWith("\"Total Game Time\":{\"ticks\":54000000000}"), 1);

    // The lifetime counters took this zoo's.
    EXPECT_EQ(stats.accumulatedAnimalsBorn, 10 * 12 + 66);
    EXPECT_EQ(stats.accumulatedAnimalsDead, 24);
    EXPECT_EQ(stats.accumulatedAnimalsSold, 12);

    // The next zoo.
    EXPECT_EQ(Money::cash, 150.0f);
    EXPECT_EQ(Stats::totalZooValue, 150.0f);
    EXPECT_EQ(BuyMultiplier::buyMultiplier, 1);
    // One species counts as owned although every row, the first included, starts with no animals.
    EXPECT_EQ(Stats::speciesOwned, 1);
    for (int k = 0; k < 40; ++k) {
        SCOPED_TRACE(k);
        const ItemManager& row = game.row(k);
        EXPECT_EQ(row.count, 0);
        EXPECT_EQ(row.maxCount, 100);
        EXPECT_EQ(row.brBoostLevel, 0);
        EXPECT_EQ(row.animalsBorn + row.animalsDead + row.animalsBought + row.animalsSold, 0);
        EXPECT_EQ(row.improvementSellPriceBonus, 1.0f);
        // Only the first two rows run their loop and show their panel. The second is still
        // covered, so a visible panel does not mean an uncovered row.
        EXPECT_EQ(row.IsRoutineRunning("MyMethod"), k <= 1);
        EXPECT_EQ(game.rowView(k).panel->activeSelf(), k <= 1);
        if (k >= 1) { EXPECT_TRUE(game.rowView(k).cover->activeSelf()); }
    }
    EXPECT_EQ(scene.rareAnimals->cashEarnedFromShinigami[3], 0.0f);
    EXPECT_EQ(scene.rareAnimals->cashEarnedFromShinigamiTotal, 0.0f);
    EXPECT_EQ(Visitors::visitors, 2.0f);
    EXPECT_FLOAT_EQ(Visitors::incomePerSec, 0.4f);
    EXPECT_EQ(scene.visitorsArea.countText->text, "2");
    EXPECT_EQ(scene.visitorsArea.incomeText->text, " $ 0.40 /sec");
    EXPECT_TRUE(OpenZoo::zooIsOpen);
    EXPECT_EQ(Stats::improvementsDifferentPurchased, 0);
    EXPECT_EQ(Stats::improvementMoneySpent, 0.0f);
    EXPECT_EQ(Stats::upgradeMoneySpent, 0.0f);
    EXPECT_EQ(Stats::visitorsTotalIncome, 0.0f);
    EXPECT_FALSE(Trader::tradePostOpen);
    EXPECT_FALSE(scene.trader->tradeActive1);
    EXPECT_FALSE(scene.trader->trade2Unlocked);
    EXPECT_FALSE(scene.events->escapeAnimalBool);
    EXPECT_FALSE(Help::monkeyApocalypse);
    EXPECT_FALSE(scene.help->roboMonkeyPart2);
    EXPECT_FALSE(Boosts::visitorBoostActive);
    // The sale counts as an event start, so the next zoo's first random event waits its full
    // interval from here.
    EXPECT_EQ(Events::eventStartTime, now);
    EXPECT_EQ(Events::eventFreeGiftStartTime, now);
    EXPECT_EQ(Events::eventDailyGiftStartTime, dailyGift);
    // The permanent breeding boost is back after the boosts' reset.
    EXPECT_TRUE(Boosts::matingBoostActive);
    // This 0.3 is the 1.3 divisor in the mating speed below.
    EXPECT_FLOAT_EQ(Boosts::matingBoost, 0.3f);
    // Species 0 keeps its epic skin (bonus 5) through the sale.
    EXPECT_FLOAT_EQ(game.row(0).matingSpeed, (1.0f - 0.0f) / 1.3f / 1.15f / 5.0f * 1.2f);
    EXPECT_FALSE(scene.saveLoad->fpsIs60);
    // Rare animals stay.
    EXPECT_TRUE(scene.rareAnimals->animalUnlockedBool[18]);
    EXPECT_TRUE(scene.rareAnimals->animalUnlockedBool[19]);
}

// The starting animals are 25 at level 1 and 5 more for each further level, so level 3 gives 35;
// without the animal the first species starts at 0.
TEST(SellZoo, PhoenixStartsTheFirstSpecies) {
    for (int level : {0, 1, 3}) {  // 0: not owned
        SCOPED_TRACE(level);
        GameFixture game;
        RareAnimals& rare = *game.scene().rareAnimals;
        if (level > 0) {
            rare.animalUnlockedBool[9] = true;
            rare.level[9] = level;
            // Setting the unlock flag and level directly skips the purchase, so both calls follow
            // to apply them, and they must come before the sale that uses the benefit.
            rare.RareAnimalsInitialization();
            rare.CalculateRareAnimalBenefits();
        }
        ZooWorth(1e8f);
        game.scene().stats->SellZooCalc();
        game.scene().saveLoad->SellZoo();
        EXPECT_EQ(game.row(0).count, level == 0 ? 0 : 25 + 5 * (level - 1));
    }
}

// The number of zoos sold before a sale is its slot in the history, so 199 fills the last slot and
// 200 finds none. Payment and the sale count go on regardless. Of these four sales only the fifth
// is reported to analytics.
TEST(SellZoo, HistoryKeepsTheFirstTwoHundredSales) {
    struct Case {
        int soldBefore;
        bool recorded;
        bool event;
    };
    const Case cases[] = {{4, true, true}, {5, true, false}, {199, true, false}, {200, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.soldBefore);
        GameFixture game;
        Stats& stats = *game.scene().stats;
        Stats::zoosSold = c.soldBefore;
        // A marker no sale could store: it is overwritten when 199 zoos were sold before, and must
        // survive when 200 were.
        stats.pastZooValue[199] = -1.0f;
        ZooWorth(1e10f);
        ASSERT_TRUE(game.PressPlay());
        ASSERT_TRUE(game.OpenSellZooPanel());
        ASSERT_TRUE(game.Press(stats.sellZooButton));
        ASSERT_TRUE(game.Press(game.scene().sellZoo.confirmButton));
        EXPECT_EQ(Stats::zoosSold, c.soldBefore + 1);
        EXPECT_EQ(Money::prestigePoints, 45);  // 30 and the T-Rex's 15: paid every time
        if (c.soldBefore < 200) { EXPECT_EQ(stats.pastZooValue[static_cast<std::size_t>(c.soldBefore)], 1e10f); }
        else { EXPECT_EQ(stats.pastZooValue[199], -1.0f); }
        EXPECT_EQ(game.AnalyticsLinesWith("Zoo Sold\""), c.event ? 1 : 0);
        if (c.event) { EXPECT_EQ(game.AnalyticsLinesWith("\"5th Zoo Sold\""), 1); }
    }
}

// SellZoo computes no price and does not apply the panel's minimum worth: on a new game it pays 0
// and still counts a sale. Callers therefore run SellZooCalc or open the panel first.
TEST(SellZoo, SellingCalledDirectlyPaysTheLastComputedPrice) {
    GameFixture game;
    game.scene().saveLoad->SellZoo();  // no panel computed a price since the start
    EXPECT_EQ(Money::prestigePoints, 0);
    EXPECT_EQ(Stats::zoosSold, 1);
}
