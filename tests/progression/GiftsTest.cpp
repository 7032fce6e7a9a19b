// The gifts: which gift the loop offers on its timers, its check cycle, the ad gift's cash amount
// and its form, the claims (also with several gifts pending at once) and the daily gift.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "interface/UIManager.h"
#include "progression/GiftsSupport.h"
#include "simulation/Money.h"
#include "simulation/OpenZoo.h"
#include "simulation/Stats.h"

namespace {

using gift_support::EventsOf;
using gift_support::FirstCheck;
using gift_support::QuietZoo;
using gift_support::RestartLoop;
using gift_support::Shown;
using platform::DateTime;
using testing_support::GameFixture;

// Each row ages the three gift timers, scripts the random draws and lets one check run. The check
// tries the daily gift, then the free gift, then the ad gift, and stops at the first one it can
// offer.
TEST(GiftLoop, OffersWhatIsDueOnItsTimers) {
    struct Case {
        const char* why;
        int species;
        // How long ago each timer started. The check comes 9 s after these are set, so 24 minutes
        // is 24:09 at the check, still short of 25.
        double dailyAgoHours, freeAgoMinutes, adAgoMinutes;
        bool zooOpen;
        // Taken in the order the check rolls: the free gift if its timer is due, then the ad gift,
        // then the ad gift's form, then its gem amount. A roll that isn't made leaves its draw to
        // the next one.
        std::vector<int> draws;
        bool daily, free, ad, adGems;
        // Counts the rolls made, which tells a lost roll from one never made. With both timers
        // short of due it is still 1, because the ad gift is rolled before its timer can refuse
        // it.
        int draws_used;
    };
    // The rows sit on both sides of each limit: the free gift wins on 5 and loses on 6, the ad
    // gift wins on 44 and loses on 45, and its form is cash on 79 and gems on 80. In {6, 44, 79}
    // the free gift loses, the ad gift wins and its form is cash: 3 draws.
    const Case cases[] = {
        {"one species: the daily gift", 1, 25, 30, 10, true, {0, 0}, true, false, false, false, 0},
        {"one species: no free or ad gift", 1, 1, 30, 10, true, {0, 0}, false, false, false, false, 0},
        {"the daily gift comes before the others", 3, 25, 30, 10, true, {0, 0}, true, false, false, false, 0},
        {"free gift rolled 5", 3, 1, 26, 10, true, {5}, false, true, false, false, 1},
        {"free gift rolled 6, ad gift rolled 44: cash", 3, 1, 26, 10, true, {6, 44, 79}, false, false, true, false, 3},
        {"free gift not due before 25 minutes", 3, 1, 24, 2, true, {0}, false, false, false, false, 1},
        {"ad gift not due before 3 minutes", 3, 1, 10, 2, true, {0}, false, false, false, false, 1},
        {"ad gift rolled 45: none", 3, 1, 10, 10, true, {45}, false, false, false, false, 1},
        {"ad gift in its gem form", 3, 1, 10, 10, true, {44, 80, 5}, false, false, true, true, 3},
        {"zoo closed: the ad gift is cash", 3, 1, 10, 10, false, {0, 100}, false, false, true, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GameFixture game;
        QuietZoo(game, c.species);
        Events& e = EventsOf(game);
        const DateTime now = DateTime::Now();
        // The timers are set back only after QuietZoo, which sets all three to now and would undo
        // them.
        Events::eventDailyGiftStartTime = now.AddHours(-c.dailyAgoHours);
        Events::eventFreeGiftStartTime = now.AddMinutes(-c.freeAgoMinutes);
        Events::eventFreeAdGiftStartTime = now.AddMinutes(-c.adAgoMinutes);
        OpenZoo::zooIsOpen = c.zooOpen;
        RestartLoop(game);
        // Read after the zoo has grown and the loop has restarted, so that only the check's own
        // draws are counted.
        const int before = game.random().calls;
        game.random().queue.assign(c.draws.begin(), c.draws.end());
        FirstCheck(game);
        EXPECT_EQ(game.random().calls - before, c.draws_used);
        EXPECT_EQ(Shown(e.dailyGiftPanel), c.daily);
        EXPECT_EQ(e.dailyGiftAvailable, c.daily);
        EXPECT_EQ(Shown(e.freeGiftPanel), c.free);
        EXPECT_EQ(Shown(e.freeGiftPanelAd), c.ad);
        EXPECT_EQ(e.freeGiftAdIsGems, c.adGems);
        // The free gift is worth three times the base cost of the newest species, whose row is
        // species - 1 because rows count from 0.
        if (c.free) EXPECT_EQ(e.freeGift, 3.0f * game.row(c.species - 1).baseCost);
        if (c.ad) {
            // Every game is ad-free: the panel shows the claim button of its form.
            EXPECT_EQ(e.videoAdText->text, "Collect Your Gift!");
            EXPECT_EQ(Shown(e.adGemClaim), c.adGems);
            EXPECT_EQ(Shown(e.adCashClaim), !c.adGems);
            EXPECT_FALSE(Shown(e.adWatchYes));
            EXPECT_EQ(Shown(e.freeGiftPanelGem2), c.adGems);
        }
        if (c.adGems) EXPECT_EQ(e.freeGiftAmountDisplay2->text, "x 5");
    }
}

// Counts random calls to find the check times. The ad gift is due and the free gift is not, so a
// check that loses makes exactly one call, and the unscripted 100 loses each time.
TEST(GiftLoop, ChecksNineSecondsAfterItStartsThenEveryNineteen) {
    GameFixture game;
    QuietZoo(game, 3);
    Events::eventFreeAdGiftStartTime = DateTime::Now().AddMinutes(-10.0);  // each check rolls the ad gift
    RestartLoop(game);
    const int start = game.random().calls;
    struct Step { double advance; int rolls; };
    // Added up, the steps end at 8.9, 9.1, 27.9, 28.1 and 47.1 s, just around the checks at 9 and
    // 28 s and just past the one at 47 s.
    const Step steps[] = {{8.9, 0}, {0.2, 1}, {18.8, 1}, {0.2, 2}, {19.0, 3}};
    for (const Step& s : steps) {
        game.Advance(s.advance);
        EXPECT_EQ(game.random().calls - start, s.rolls) << "after " << s.advance << " s more";
    }
    // An offered gift ends the loop: no more rolls until a claim or a restart.
    game.random().Push({0, 0});
    // Reaches 66.1 s, past the check at 66 s. The first 0 wins the ad gift and the second makes it
    // cash.
    game.Advance(19.0);
    ASSERT_TRUE(Shown(EventsOf(game).freeGiftPanelAd));
    const int offered = game.random().calls;
    game.Advance(60.0);
    EXPECT_EQ(game.random().calls, offered);
}

// The gift is the larger of a price-based amount and 8% of the cash. With a base cost of 1000 and
// no zoo sold, three species give 1000 * 15 * 1.2 * 1.25 = 22500; eight lose the 1.25 (18000) and
// nine the 1.2 as well (15000). A hundred sold zoos double the 22500, while below that each adds
// 1.2%.
TEST(AdGift, CashFollowsTheNewestSpeciesAndTheZoosSold) {
    struct Case { const char* why; int species, zoosSold; float cash, gift; };
    const Case cases[] = {
        {"three species, no zoo sold", 3, 0, 0.0f, 22500.0f},
        {"99 zoos sold", 3, 99, 0.0f, 1000.0f * 15.0f * (1.0f + 0.012f * 99.0f) * 1.2f * 1.25f},
        {"100 zoos sold", 3, 100, 0.0f, 45000.0f},
        {"eight species", 8, 0, 0.0f, 18000.0f},
        {"nine species", 9, 0, 0.0f, 15000.0f},
        {"8% of the cash is more", 3, 0, 1000000.0f, 80000.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GameFixture game;
        QuietZoo(game, c.species);
        // A round price replaces the newest species' own, so the expected amounts don't depend on
        // the game's price table. It must be set before the check, which works out the gift.
        game.row(c.species - 1).baseCost = 1000.0f;
        Stats::zoosSold = c.zoosSold;
        Money::cash = c.cash;
        Events::eventFreeAdGiftStartTime = DateTime::Now().AddMinutes(-10.0);
        RestartLoop(game);
        // The free gift's timer has just started, so it takes no draw: the first 0 wins the ad
        // gift and the second picks cash.
        game.random().Push({0, 0});
        FirstCheck(game);
        Events& e = EventsOf(game);
        ASSERT_TRUE(Shown(e.freeGiftPanelAd));
        EXPECT_EQ(e.freeGift2, c.gift);
        EXPECT_EQ(e.highestSpeciesPrice, 1000.0f);
        const float cash = Money::cash;
        ASSERT_TRUE(game.Press(game.scene().giftClaims.adCashClaim));
        EXPECT_EQ(Money::cash, cash + c.gift);
        EXPECT_EQ(Events::freeGiftTotalValue, c.gift);
    }
}

// A free cash gift, the mascot's attention gift and an ad gift all pending: each claim pays its
// own gift once, the gem gift before the cash gift on the shared panel.
TEST(GiftClaims, SeveralPendingGiftsEachPayTheirOwn) {
    // Builds up the three gifts first, then claims them one by one, comparing both balances with
    // those read before the first claim.
    GameFixture game;
    QuietZoo(game, 3);
    Events& e = EventsOf(game);
    const app::GiftClaimsView& claims = game.scene().giftClaims;
    Events::eventFreeGiftStartTime = DateTime::Now().AddMinutes(-30.0);
    RestartLoop(game);
    game.random().Push({0});
    FirstCheck(game);
    ASSERT_TRUE(Shown(e.freeGiftPanel));
    const float cashGift = e.freeGift;
    // Adds a gift of 3 gems to the panel that already offers the cash gift. The cash amount has to
    // survive this, as it is claimed last.
    e.HelpPayingAttentionGift();
    Events::eventFreeAdGiftStartTime = DateTime::Now().AddMinutes(-10.0);
    // The loop ended when it offered the free gift, so it must be started again before it can
    // offer the ad gift.
    RestartLoop(game);
    // The free gift is unclaimed and its timer still due, so its roll takes the 50 and loses. The
    // zeros then win the ad gift and make it cash.
    game.random().Push({50, 0, 0});  // free gift not rolled again; the ad gift in cash
    FirstCheck(game);
    ASSERT_TRUE(Shown(e.freeGiftPanelAd));
    const float adGift = e.freeGift2;

    const float cash = Money::cash;
    const int gems = Money::science;
    ASSERT_TRUE(game.Press(claims.adCashClaim));
    EXPECT_EQ(Money::cash, cash + adGift);
    EXPECT_TRUE(UIManager::statuePanelOpen);
    game.Advance(1.0);  // the ad-gift panel slides away

    ASSERT_TRUE(game.Press(claims.freeGiftClaim));
    EXPECT_EQ(Money::science, gems + 3);
    EXPECT_EQ(Money::cash, cash + adGift);
    EXPECT_TRUE(Shown(e.freeGiftPanel)) << "the cash gift is still on offer";
    // A search from position 0 backwards can only match at the very start, so this checks that the
    // text begins with "$ ": the panel has changed from gems to the cash amount.
    EXPECT_EQ(e.freeGiftAmountDisplay->text.rfind("$ ", 0), 0u);
    EXPECT_FALSE(Shown(e.freeGiftPanelGem));

    ASSERT_TRUE(game.Press(claims.freeGiftClaim));
    EXPECT_EQ(Money::cash, cash + adGift + cashGift);
    EXPECT_EQ(Money::science, gems + 3);
    EXPECT_FALSE(game.Press(claims.freeGiftClaim)) << "nothing left to claim";
    // Three claims, whatever they paid. Cash and gems are totalled apart: the ad and free gifts in
    // one sum, the 3 gems in the other.
    EXPECT_EQ(Events::freeGiftCount, 3);
    EXPECT_EQ(Events::freeGiftTotalValue, adGift + cashGift);
    EXPECT_EQ(Events::freeGiftTotalValueGem, 3);
    EXPECT_EQ(Events::eventFreeGiftStartTime, DateTime::Now());
}

TEST(GiftClaims, GemGiftsRestartTheFreeGiftTimer) {
    struct Case { const char* why; int gems; };
    const Case cases[] = {{"the escaped animal's gift", 2}, {"the attention gift", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GameFixture game;
        QuietZoo(game, 3);
        Events& e = EventsOf(game);
        // Long past the 25 minutes, so a start time equal to now after the claim can only come
        // from the claim.
        Events::eventFreeGiftStartTime = DateTime::Now().AddMinutes(-40.0);
        if (c.gems == 3) {
            e.HelpPayingAttentionGift();
        } else {  // prepared as the escaped animal's find prepares it
            e.freeGemGift = 2;
            e.freeGiftIsGems = true;
        }
        // The claim button can be pressed only while its panel is showing; here no check has
        // opened it.
        game.scene().uiManager->panelIsHiddenFalse6();
        const int gems = Money::science;
        ASSERT_TRUE(game.Press(game.scene().giftClaims.freeGiftClaim));
        EXPECT_EQ(Money::science, gems + c.gems);
        EXPECT_EQ(Events::eventFreeGiftStartTime, DateTime::Now());
        EXPECT_TRUE(UIManager::statuePanelOpen);
        // The timer starts again: 25 minutes before the free gift is rolled.
        const int calls = game.random().calls;
        // The ad gift's roll takes the 0, but its timer began only in QuietZoo, well under 3
        // minutes ago, so nothing is offered, no form is rolled and the 100 stays unused.
        game.random().Push({0, 100});
        game.Advance(9.0);
        EXPECT_EQ(game.random().calls - calls, 1) << "only the ad gift is rolled";
    }
}

TEST(DailyGift, PaysFiveGemsAndStartsItsDayAgain) {
    GameFixture game;
    QuietZoo(game, 3);
    Events& e = EventsOf(game);
    Events::eventDailyGiftStartTime = DateTime::Now().AddHours(-25.0);
    // The free gift is due too, yet the daily gift is tried first and ends the loop. This timer is
    // left alone by the daily claim, so the free gift is still due afterwards.
    Events::eventFreeGiftStartTime = DateTime::Now().AddMinutes(-30.0);
    RestartLoop(game);
    FirstCheck(game);
    ASSERT_TRUE(Shown(e.dailyGiftPanel));
    game.Advance(60.0);
    EXPECT_FALSE(Shown(e.freeGiftPanel)) << "no other gift while the daily gift waits";
    const int gems = Money::science;
    ASSERT_TRUE(game.Press(game.scene().giftClaims.dailyGiftClaim));
    EXPECT_EQ(Money::science, gems + 5);
    EXPECT_EQ(Events::freeGiftCount, 1);
    EXPECT_EQ(Events::freeGiftTotalValueGem, 5);
    EXPECT_EQ(Events::eventDailyGiftStartTime, DateTime::Now());
    EXPECT_FALSE(UIManager::statuePanelOpen) << "the daily gift offers no statue step";
    game.random().Push({0});
    // The claim started the loop again, so the next check is 9 s away, and the 0 wins the free
    // gift.
    FirstCheck(game);
    EXPECT_TRUE(Shown(e.freeGiftPanel)) << "the loop runs again";
    game.Advance(1.0);
    EXPECT_FALSE(Shown(e.dailyGiftPanel));
}

}  // namespace
