// The gem boosts bought on the boosts panel: their prices and how each purchase raises them, the
// visitor boost, the birth-rate boost of the newest species, the animal donation, the cash
// windfall and the time warp's hour at full rate, each with its effect and what the panel shows.
#include <gtest/gtest.h>

#include "interface/UIManager.h"
#include "persistence/SaveLoad.h"
#include "progression/Boosts.h"
#include "progression/Events.h"
#include "progression/BoostsSupport.h"
#include "simulation/GameTime.h"
#include "simulation/ItemManager.h"
#include "simulation/Money.h"
#include "simulation/Stats.h"
#include "simulation/Visitors.h"
#include "support/GameFixture.h"

using testing_support::GameFixture;
using namespace boost_support;

// Pins the price formula by itself, with no game set up: the base price times 1.1 to the power of
// the purchases already made, rounded to a whole gem only at the end.
TEST(BoostPrices, RiseByATenthWithEachPurchaseRoundedToEven) {
    struct Case {
        const char* why;
        int base, count, price;
    };
    // The rows tell two easy mistakes apart. Exact halves go to the even neighbour, so 5.5 becomes
    // 6 while 16.5 becomes 16. The rise compounds on the unrounded value: the third birth-rate
    // price is 5 x 1.21 = 6.05, hence 6, whereas raising the rounded 6 again would give 6.6, hence
    // 7.
    const Case cases[] = {
        {"visitors: first", 10, 0, 10},     {"visitors: second", 10, 1, 11},
        {"visitors: third", 10, 2, 12},     {"visitors: fourth", 10, 3, 13},
        {"visitors: fifth", 10, 4, 15},     {"visitors: sixth", 10, 5, 16},
        {"birth rate: first", 5, 0, 5},     {"birth rate: 5.5 to even", 5, 1, 6},
        {"birth rate: 6.05", 5, 2, 6},      {"birth rate: 6.655", 5, 3, 7},
        {"birth rate: 7.3205", 5, 4, 7},    {"birth rate: 8.05", 5, 5, 8},
        {"time warp: 16.5 to even", 15, 1, 16}, {"donation: 22", 20, 1, 22},
        {"windfall: 33", 30, 1, 33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Boosts::BoostPrice(c.base, c.count), c.price);
    }
}

TEST(VisitorBoost, FourTimesTheVisitorsForTwoHoursThenThePriceRises) {
    GameFixture game;
    // An ASSERT inside a helper returns only from that helper, so each setup call is wrapped to
    // stop the test as well when the setup fails.
    ASSERT_NO_FATAL_FAILURE(QuietZoo(game, 3, 100, true));
    ASSERT_NO_FATAL_FAILURE(OpenBoosts(game));
    Boosts& b = BoostsOf(game);
    EXPECT_EQ(PriceLabel(game, 2), "x 10");
    // The statistic is static, so it is compared with its value before the press instead of with a
    // fixed number.
    const int boostsBefore = Stats::boostCount;
    ASSERT_TRUE(game.Press(BoostButton(game, 2)));

    EXPECT_EQ(Money::science, 90);
    EXPECT_EQ(b.gemsSpentBoost2, 10);
    EXPECT_EQ(Stats::boostCount, boostsBefore + 1);
    EXPECT_EQ(b.visitorBoostCountThisZoo, 1);
    EXPECT_EQ(b.visitorBoostTotalCount, 1);
    EXPECT_TRUE(Boosts::visitorBoostActive);
    EXPECT_EQ(Visitors::visitorsBoost, 4.0f);
    EXPECT_TRUE(b.visitorsBoostText->activeSelf());
    EXPECT_EQ(b.visitorsBoostDisplay->text, "x 4");
    EXPECT_EQ(b.visitorBoostEventEndTime, b.visitorBoostEventStartTime.AddMinutes(120.0));
    EXPECT_EQ(PriceLabel(game, 2), "x 11");
    EXPECT_EQ(game.AnalyticsLinesWith("\"Boost 2 Purchase\""), 1);
    // The countdown takes the button's place while it runs, once a second with the panel open.
    EXPECT_FALSE(b.visitorBoostButton->interactable);
    // The press must be refused while the boost runs; otherwise a second purchase would take gems
    // and disturb the counts checked above.
    EXPECT_FALSE(game.Press(BoostButton(game, 2)));
    EXPECT_TRUE(b.visitorBoostTime->activeSelf());
    EXPECT_FALSE(b.visitorButtonText1->activeSelf());
    EXPECT_FALSE(b.visitorButtonText2->activeSelf());
    // Slightly more than a second, so that the once-a-second countdown has certainly ticked. 7200
    // - 1.05 leaves 7198.95 seconds, which is cut down to 01:59:58.
    game.Advance(1.05);
    EXPECT_EQ(b.visitorsBoostTimeDisplay->text, "01:59:58");  // just over a second gone, truncated

    // Moving the clock runs no frames, so the boost is past its end time but still active until
    // the next advance lets its timer notice.
    MoveClock(game, 7200.0);
    game.Advance(1.05);
    EXPECT_FALSE(Boosts::visitorBoostActive);
    EXPECT_EQ(Visitors::visitorsBoost, 1.0f);
    EXPECT_FALSE(b.visitorsBoostText->activeSelf());
    EXPECT_FALSE(b.visitorBoostTime->activeSelf());
    EXPECT_TRUE(b.visitorButtonText1->activeSelf());
    EXPECT_TRUE(b.visitorButtonText2->activeSelf());
    game.Advance(1.05);  // the panel's refresher
    EXPECT_TRUE(BoostButton(game, 2)->interactable);
}

TEST(VisitorBoost, NeedsTheGemsAndAnOpenZoo) {
    struct Case {
        const char* why;
        int gems;
        bool open, usable;
    };
    // Each refusal has one cause: 10 gems against 9 shows that the exact price is enough, and the
    // closed zoo has plenty of gems, so only its being closed can disable the button.
    const Case cases[] = {
        {"exactly its price", 10, true, true},
        {"one gem short", 9, true, false},
        {"the zoo closed", 100, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GameFixture game;
        ASSERT_NO_FATAL_FAILURE(QuietZoo(game, 3, c.gems, c.open));
        ASSERT_NO_FATAL_FAILURE(OpenBoosts(game));
        EXPECT_EQ(BoostButton(game, 2)->interactable, c.usable);
        // Calling the purchase directly goes around the disabled button, which shows that the gem
        // check does not rest on the panel. The closed zoo is tested through the button alone.
        if (c.gems < 10) {
            BoostsOf(game).VisitorsBoost();  // the purchase checks the gems itself
            EXPECT_FALSE(Boosts::visitorBoostActive);
            EXPECT_EQ(Money::science, c.gems);
        }
    }
}

TEST(VisitorBoost, TheSixthInAZooCostsSixteenAndASaleBringsItBackToTen) {
    GameFixture game;
    ASSERT_NO_FATAL_FAILURE(QuietZoo(game, 3, 1000, true));
    ASSERT_NO_FATAL_FAILURE(OpenBoosts(game));
    // Every round has to end its boost before the next press can succeed: the clock goes one
    // second past the two hours, then 2.1 seconds of frames let the timer finish and the panel's
    // refresher enable the button again.
    for (int n = 0; n < 5; ++n) {
        ASSERT_TRUE(game.Press(BoostButton(game, 2))) << n;
        MoveClock(game, 7201.0);
        game.Advance(2.1);
    }
    EXPECT_EQ(BoostsOf(game).visitorBoostCost, 16);
    EXPECT_EQ(PriceLabel(game, 2), "x 16");
    // The five purchases add up to 61 gems, leaving 939; the 16 shown is the price of a sixth that
    // is not bought.
    EXPECT_EQ(Money::science, 1000 - (10 + 11 + 12 + 13 + 15));

    Money::cash = 5e9f;
    game.scene().saveLoad->SellZoo();
    game.PressBack();
    ASSERT_NO_FATAL_FAILURE(OpenBoosts(game));
    // The price follows the purchases made in this zoo, which the sale resets, while the total
    // count carries on across zoos and stays at 5.
    EXPECT_EQ(PriceLabel(game, 2), "x 10");
    EXPECT_EQ(BoostsOf(game).visitorBoostTotalCount, 5);
}

// Rows count from zero, so the newest of four species is row 3. The zoo stays closed here: unlike
// the visitor boost, this one can be bought without opening it.
TEST(BirthRateBoost, TheNewestSpeciesBreedsAtAHundredForAMinute) {
    GameFixture game;
    ASSERT_NO_FATAL_FAILURE(QuietZoo(game, 4, 100, false));
    ASSERT_NO_FATAL_FAILURE(OpenBoosts(game));
    Boosts& b = BoostsOf(game);
    const float resting = game.row(3).birthRate;
    // A species already resting at 100 would make the boost and its end invisible, so the test
    // stops here in that case.
    ASSERT_LT(resting, 100.0f);
    EXPECT_EQ(PriceLabel(game, 3), "x 5");
    ASSERT_TRUE(game.Press(BoostButton(game, 3)));

    EXPECT_EQ(Boosts::animalBoostAnimal, 3);
    EXPECT_EQ(game.row(3).birthRate, 100.0f);
    EXPECT_EQ(game.row(3).birthRateDisplay->text, "100 %");
    EXPECT_EQ(b.animalBoostImage->sprite, b.animalSprite[3]);
    EXPECT_EQ(b.animalBoostDisplay->text, "100%");
    EXPECT_EQ(Money::science, 95);
    EXPECT_EQ(b.gemsSpentBoost3, 5);
    EXPECT_EQ(PriceLabel(game, 3), "x 6");
    EXPECT_FALSE(BoostButton(game, 3)->interactable);
    EXPECT_EQ(game.AnalyticsLinesWith("\"Boost 3 Purchase\""), 1);

    // The two advances bracket the minute: at 59 seconds the boost must still hold, and at 61.1 it
    // must be gone with the earlier rate restored.
    game.Advance(59.0);
    EXPECT_TRUE(Boosts::animalBoostActive);
    EXPECT_EQ(game.row(3).birthRate, 100.0f);
    game.Advance(2.1);
    EXPECT_FALSE(Boosts::animalBoostActive);
    EXPECT_EQ(game.row(3).birthRate, resting);
    EXPECT_FALSE(b.animalBoostText->activeSelf());
    EXPECT_TRUE(b.animalButtonText1->activeSelf());
    EXPECT_TRUE(b.animalBoostButton->interactable);
}

TEST(AnimalDonation, FourDifferentSpeciesFilledToCapacity) {
    GameFixture game;
    ASSERT_NO_FATAL_FAILURE(QuietZoo(game, 5, 100, false));
    // Different starting counts, 10 to 14, give each species its own expected gain, so a mixed-up
    // panel slot would show. The last species is then filled to cover a gain of zero.
    for (int k = 0; k < 5; ++k) game.SetCount(k, 10 + k);
    game.SetCount(4, game.row(4).maxCount);
    ASSERT_NO_FATAL_FAILURE(OpenBoosts(game));
    Boosts& b = BoostsOf(game);
    EXPECT_EQ(PriceLabel(game, 4), "x 20");
    // Drawn again while a draw repeats an earlier one: 1, (1) 3, 0, (3) 4.
    game.random().Push({1, 1, 3, 0, 3, 4});
    ASSERT_TRUE(game.Press(BoostButton(game, 4)));

    EXPECT_EQ(b.donation1, 1);
    EXPECT_EQ(b.donation2, 3);
    EXPECT_EQ(b.donation3, 0);
    EXPECT_EQ(b.donation4, 4);
    const app::BoostsPanelView& v = game.scene().boostsPanel;
    // The species in the order they were accepted, which is also the order of the panel's slots;
    // slot n must show the picture of drawn[n].
    const int drawn[4] = {1, 3, 0, 4};
    for (int n = 0; n < 4; ++n) {
        const ItemManager& row = game.row(drawn[n]);
        EXPECT_EQ(row.count, row.maxCount) << n;
        EXPECT_EQ(v.donationPictures[static_cast<std::size_t>(n)]->sprite, b.animalSprite[drawn[n]]) << n;
        EXPECT_EQ(row.countDisplay->text.substr(0, 3), "100") << n;
    }
    // Each gain is the capacity of 100 less the count before: 100 - 11 for species 1, 100 - 13 for
    // species 3 and 100 - 10 for species 0.
    EXPECT_EQ(v.donationCounts[0]->text, "+ 89");
    EXPECT_EQ(v.donationCounts[1]->text, "+ 87");
    EXPECT_EQ(v.donationCounts[2]->text, "+ 90");
    EXPECT_EQ(v.donationCounts[3]->text, "+ 0");  // already full
    // Species 2 was never drawn, so it keeps its 10 + 2 animals.
    EXPECT_EQ(game.row(2).count, 12);
    // The boosts panel gives way to the donation panel.
    EXPECT_FALSE(UIManager::boostsOpen);
    EXPECT_TRUE(game.scene().uiManager->animalDonationPanel1->activeSelf());
    EXPECT_EQ(Money::science, 80);
    EXPECT_EQ(b.gemsSpentBoost4, 20);
    EXPECT_EQ(b.animalDonationBoostCost, 22);
    EXPECT_EQ(game.AnalyticsLinesWith("\"Boost 4 Purchase\""), 1);
}

TEST(AnimalDonation, NeedsFourSpecies) {
    GameFixture game;
    ASSERT_NO_FATAL_FAILURE(QuietZoo(game, 3, 100, false));
    ASSERT_NO_FATAL_FAILURE(OpenBoosts(game));
    EXPECT_FALSE(BoostButton(game, 4)->interactable);
    // Repeated draws are drawn again until four species differ, which three species can never
    // satisfy. The unchanged number of draws shows that the direct call returns before drawing at
    // all, and the gems stay untouched.
    const int draws = game.random().calls;
    BoostsOf(game).AnimalDonation();
    EXPECT_EQ(game.random().calls, draws);
    EXPECT_EQ(Money::science, 100);
}

TEST(CashWindfall, PaysThirtyPercentOfTheZooValueShownAtItsPurchase) {
    GameFixture game;
    ASSERT_NO_FATAL_FAILURE(QuietZoo(game, 3, 100, false));
    // The value is set before the panel opens, because the description and the reward are both
    // worked out from it: 30% of 1,000,000 is 300,000.
    Stats::totalZooValue = 1e6f;
    ASSERT_NO_FATAL_FAILURE(OpenBoosts(game));
    Boosts& b = BoostsOf(game);
    EXPECT_EQ(game.scene().boostsPanel.windfallDescription->text,
              "Receive cash equal to 30% of your zoo value ($300,000)");
    EXPECT_EQ(PriceLabel(game, 5), "x 30");
    ASSERT_TRUE(game.Press(BoostButton(game, 5)));

    EXPECT_TRUE(b.cashWindfallActiveBool);
    EXPECT_EQ(b.cashWindfallRewardAmount, 300000.0f);
    EXPECT_TRUE(game.scene().uiManager->freeGiftPanel1->activeSelf());
    EXPECT_EQ(Money::science, 70);
    EXPECT_EQ(b.cashWindfallsThisZoo, 1);
    EXPECT_EQ(PriceLabel(game, 5), "x 33");
    EXPECT_EQ(game.AnalyticsLinesWith("\"Boost 5 Purchase\""), 1);
    // The zoo grows with the panel open: the description follows it, the bought windfall does not,
    // and a second windfall waits until the first is claimed.
    Stats::totalZooValue = 2e6f;
    game.Advance(1.05);
    EXPECT_EQ(game.scene().boostsPanel.windfallDescription->text,
              "Receive cash equal to 30% of your zoo value ($600,000)");
    EXPECT_EQ(b.cashWindfallRewardAmount, 300000.0f);
    EXPECT_FALSE(BoostButton(game, 5)->interactable);
    // The 70 gems left would cover the new price of 33, so what refuses this direct call is the
    // unclaimed windfall and not a lack of gems.
    b.CashWindfall();
    EXPECT_EQ(Money::science, 70);
    EXPECT_EQ(b.cashWindfallsThisZoo, 1);
    // The free-gift panel's claim pays the windfall bought, and only once.
    const float cash = Money::cash;
    ASSERT_TRUE(game.Press(game.scene().giftClaims.freeGiftClaim));
    EXPECT_EQ(Money::cash, cash + 300000.0f);
    EXPECT_FALSE(b.cashWindfallActiveBool);
    EXPECT_FALSE(game.scene().events->freeGiftPanel->activeSelf());
    // Calling the claim directly, with its panel already closed, must add nothing, since the first
    // claim cleared the pending windfall.
    game.scene().events->freeGiftFunction();
    EXPECT_EQ(Money::cash, cash + 300000.0f);
}

TEST(TimeWarp, AnHourOfVisitorIncomeAndBreedingAtFullRate) {
    GameFixture game;
    ASSERT_NO_FATAL_FAILURE(QuietZoo(game, 3, 100, true));
    ASSERT_NO_FATAL_FAILURE(OpenBoosts(game));
    Boosts& b = BoostsOf(game);
    GameTime& t = *game.scene().gameTime;
    EXPECT_EQ(PriceLabel(game, 6), "x 15");
    ASSERT_TRUE(game.Press(BoostButton(game, 6)));
    EXPECT_EQ(Money::science, 85);
    EXPECT_EQ(b.gemsSpentBoost6, 15);
    EXPECT_EQ(PriceLabel(game, 6), "x 16");
    EXPECT_TRUE(b.timeWarpObject->activeSelf());

    game.Advance(0.55);
    // The warp fills in the same fields as time spent away: 3600 seconds since closing, with the
    // idle reducer at 1 so that nothing is taken off the income.
    EXPECT_EQ(t.secondsSinceClose, 3600.0);
    EXPECT_EQ(t.idleReducer, 1.0f);
    EXPECT_FALSE(t.timeWarpActiveBool);
    EXPECT_EQ(t.visitorIdleIncome, Visitors::incomePerSec * 3600.0f * 1.0f);
    // Without this, the equality above would also hold for a zoo with no income, as zero equals
    // zero.
    EXPECT_GT(t.visitorIdleIncome, 0.0f);
    game.Advance(1.6);
    EXPECT_FALSE(b.timeWarpObject->activeSelf());
    EXPECT_EQ(game.AnalyticsLinesWith("\"Boost 6 Purchase\""), 1);
}

TEST(TimeWarp, NeverTakesTheGemsBelowItsPrice) {
    GameFixture game;
    ASSERT_NO_FATAL_FAILURE(QuietZoo(game, 3, 100, true));
    ASSERT_NO_FATAL_FAILURE(OpenBoosts(game));
    ASSERT_TRUE(BoostButton(game, 6)->interactable);
    // No frame runs after this change, so the button keeps its enabled state from 100 gems. One
    // gem below the price of 15, only the purchase's own check can refuse.
    Money::science = 14;  // spent elsewhere with the panel still open
    BoostsOf(game).TimeWarpStart();
    EXPECT_EQ(Money::science, 14);
    // The count must stay at zero as well, since it sets the next price.
    EXPECT_EQ(BoostsOf(game).timeWarpCountThisZoo, 0);
    EXPECT_FALSE(BoostsOf(game).timeWarpObject->activeSelf());
}

TEST(VisitorBoost, TheCommercialGrantsItFreeWithoutCountingAPurchase) {
    GameFixture game;
    ASSERT_NO_FATAL_FAILURE(QuietZoo(game, 3, 100, true));
    Boosts& b = BoostsOf(game);
    const int boostsBefore = Stats::boostCount;
    // Called directly with the boosts panel never opened, so the timer must start and the button
    // must be disabled without the panel's help.
    b.VisitorsBoostFromCommercial();
    EXPECT_TRUE(Boosts::visitorBoostActive);
    EXPECT_EQ(Visitors::visitorsBoost, 4.0f);
    EXPECT_EQ(b.visitorBoostEventEndTime, b.visitorBoostEventStartTime.AddMinutes(120.0));
    EXPECT_TRUE(b.IsRoutineRunning("VisitorsBoostTimer"));
    EXPECT_FALSE(b.visitorBoostButton->interactable);
    EXPECT_EQ(Money::science, 100);
    EXPECT_EQ(Stats::boostCount, boostsBefore);
    // The free boost leaves this zoo's count alone, so the next bought one still costs the first
    // price of 10.
    EXPECT_EQ(b.visitorBoostCountThisZoo, 0);
    EXPECT_EQ(game.AnalyticsLinesWith("\"Boost 2 Purchase\""), 0);
}
