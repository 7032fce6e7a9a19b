// A trade slot's 4-hour cooldown: its countdown while the post panel is open, its end with the
// panel closed, its course across a quit, time away and the next start, across a zoo sale, and
// the trade-available icon. Every breeding draw and every later trade draw is 100: a new trade
// in a 3-species zoo asks for 560 animals of species 0 (roll 5).
#include <gtest/gtest.h>

#include "platform/DateTime.h"
#include "progression/Trader.h"
#include "simulation/Stats.h"
#include "support/GameFixture.h"
#include "progression/TradingPostSupport.h"

using platform::DateTime;
using testing_support::FixtureOptions;
using testing_support::GameFixture;
using testing_support::TempFolder;
using namespace trade_support;

namespace {

constexpr int kRenewedAsk = 560;

DateTime Today(int hour, int minute = 0, int second = 0) {
    const DateTime start = GameFixture::StartLocal();
    return DateTime(start.Year(), start.Month(), start.Day(), hour, minute, second, platform::DateTimeKind::Local);
}

void SetClock(GameFixture& game, const DateTime& local) { game.clock().SetNowUtc(local.ToUniversalTime()); }

// Slot 1 (400 of species 0) fulfilled for cash at `when`, the panel still open.
void FulfilSlot1At(GameFixture& game, const DateTime& when) {
    StockSlot1(game);
    Refresh(game);
    SetClock(game, when);
    ASSERT_TRUE(game.Press(SlotView(game, 1).cashButton));
    ASSERT_TRUE(TraderOf(game).tradeTimerActive1);
}

bool IconOrange(GameFixture& game) {
    const Trader& t = TraderOf(game);
    EXPECT_NE(t.tradeIconBlack->activeSelf(), t.tradeIconOrange->activeSelf());
    return t.tradeIconOrange->activeSelf();
}

}  // namespace

TEST(TradeCooldown, CountsDownWhileThePanelIsOpenAndEndsWithItClosed) {
    GameFixture game;
    ASSERT_NO_FATAL_FAILURE(ZooWithPost(game, 3, {0, 3}));
    Trader& t = TraderOf(game);
    ASSERT_NO_FATAL_FAILURE(FulfilSlot1At(game, Today(12)));
    const platform::Text* countdown = SlotView(game, 1).timeRemaining;
    EXPECT_EQ(countdown->text, "04:00:00");
    EXPECT_EQ(t.tradeStartTime1, Today(16));
    for (int k = 0; k < 4; ++k) game.game().Frame(0.25f);  // exactly one second
    EXPECT_EQ(countdown->text, "03:59:59");

    // Closed, the panel no longer shows the countdown; the fulfilment's timer runs on.
    game.PressBack();
    ASSERT_FALSE(UIManager::traderOpen);
    game.SetCount(0, 1000);
    SetClock(game, Today(15, 59, 50));
    game.Advance(5.0);
    EXPECT_TRUE(t.IsRoutineRunning("NewTradeTimer1"));
    EXPECT_TRUE(t.tradeTimerActive1);
    EXPECT_FALSE(t.tradeActive1);
    EXPECT_EQ(countdown->text, "03:59:59");
    EXPECT_FALSE(IconOrange(game));

    SetClock(game, Today(16));
    game.Advance(5.1);
    EXPECT_FALSE(t.IsRoutineRunning("NewTradeTimer1"));
    EXPECT_FALSE(t.tradeTimerActive1);
    EXPECT_TRUE(t.tradeActive1);
    EXPECT_EQ(t.tradeCount1, kRenewedAsk);
    EXPECT_FALSE(t.tradePanelCover1->activeSelf());
    EXPECT_TRUE(t.tradePanel1->activeSelf());
    EXPECT_TRUE(t.cashButton1->interactable);
    EXPECT_TRUE(t.scienceButton1->interactable);
    game.Advance(5.0);
    EXPECT_TRUE(IconOrange(game));
}

TEST(TradeCooldown, TheIconTurnsOrangeWhileATradeCanBeFulfilled) {
    GameFixture game;
    ASSERT_NO_FATAL_FAILURE(ZooWithPost(game, 3, {0, 3}));
    Trader& t = TraderOf(game);
    game.Advance(5.0);
    EXPECT_FALSE(IconOrange(game));  // 50 animals, 400 asked
    StockSlot1(game);
    game.Advance(5.0);
    EXPECT_TRUE(IconOrange(game));
    EXPECT_FALSE(t.tradeAvailableBool);  // only during the check
    ASSERT_TRUE(game.Press(t.cashButton1));
    game.Advance(5.0);
    EXPECT_FALSE(IconOrange(game));
}

// Slot 1 fulfilled at 12:00 and slot 2 cancelled at 12:00, then a quit; the next start comes some
// hours after 12:00.
TEST(TradeCooldown, ACooldownOutlastsAQuitAndTheNextStartEndsItOnceItRanOut) {
    struct Case {
        const char* why;
        int hoursAway;
        bool renewed;
    };
    const Case cases[] = {
        {"an hour later: still cooling", 1, false},
        {"five hours later: renewed at the start", 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TempFolder dir;
        {
            GameFixture first(FixtureOptions{.dataDir = dir.path()});
            ASSERT_NO_FATAL_FAILURE(ZooWithPost(first, 3, {0, 3}));
            Money::cash = 2e6f;
            Refresh(first);
            first.random().Push({0, 1});
            ASSERT_TRUE(first.Press(TraderOf(first).tradeUnlock2Button));
            SetClock(first, Today(12));
            ASSERT_TRUE(first.Press(SlotView(first, 2).cancelButton));
            ASSERT_NO_FATAL_FAILURE(FulfilSlot1At(first, Today(12)));
            first.Quit();
        }
        GameFixture game(FixtureOptions{.startUp = false, .dataDir = dir.path()});
        game.random().fallback = 100;
        SetClock(game, Today(12 + c.hoursAway));
        game.StartUp();
        Trader& t = TraderOf(game);
        EXPECT_EQ(t.tradeStartTime1, Today(16));
        EXPECT_EQ(t.tradeStartTime2, Today(16));
        EXPECT_EQ(t.cancelledTradeCount, 1);
        EXPECT_EQ(Stats::tradeCount, 1);
        EXPECT_EQ(t.tradeTimerActive1, !c.renewed);
        EXPECT_EQ(t.tradeTimerActive2, !c.renewed);
        EXPECT_EQ(t.tradeActive1, c.renewed);
        EXPECT_EQ(t.tradeActive2, c.renewed);
        if (c.renewed) EXPECT_EQ(t.tradeCount1, kRenewedAsk);
        EXPECT_TRUE(t.IsRoutineRunning("TradeAvailableChecker"));
        // After a start nothing watches a cooldown until the panel opens.
        EXPECT_FALSE(t.IsRoutineRunning("NewTradeTimer1"));

        ASSERT_TRUE(game.Press(game.scene().bottomBar.tradingPostButton));
        EXPECT_EQ(t.tradePanelCover1->activeSelf(), !c.renewed);
        EXPECT_EQ(t.tradePanel1->activeSelf(), c.renewed);
        EXPECT_EQ(t.tradePanelCover2->activeSelf(), !c.renewed);
        EXPECT_EQ(t.IsRoutineRunning("NewTradeTimer1"), !c.renewed);
        EXPECT_EQ(t.IsRoutineRunning("NewTradeTimer2"), !c.renewed);
        if (!c.renewed) {
            EXPECT_EQ(SlotView(game, 1).timeRemaining->text, "03:00:00");
            EXPECT_EQ(SlotView(game, 2).timeRemaining->text, "03:00:00");
        } else {
            EXPECT_EQ(SlotView(game, 1).asked->text, "560");
        }
        // The timers the opening started stop as the panel closes.
        game.PressBack();
        EXPECT_FALSE(t.IsRoutineRunning("NewTradeTimer1"));
        EXPECT_FALSE(t.IsRoutineRunning("NewTradeTimer2"));
        EXPECT_EQ(t.tradeTimerActive1, !c.renewed);
    }
}

// The post is closed again by a sale, but a slot cooling down stays covered after the post is
// bought again, until its cooldown ends and a new trade comes; a slot the sale left closed simply
// becomes free.
TEST(TradeCooldown, AZooSaleKeepsTheCooldown) {
    for (bool boughtAgain : {true, false}) {
        SCOPED_TRACE(boughtAgain ? "the post bought again" : "the post left closed");
        GameFixture game;
        ASSERT_NO_FATAL_FAILURE(ZooWithPost(game, 3, {0, 3}));
        Trader& t = TraderOf(game);
        ASSERT_NO_FATAL_FAILURE(FulfilSlot1At(game, Today(12)));
        Money::cash = 5e9f;
        ASSERT_TRUE(game.SellZoo());
        EXPECT_FALSE(Trader::tradePostOpen);
        EXPECT_TRUE(t.tradeTimerActive1);
        EXPECT_EQ(t.tradeStartTime1, Today(16));
        EXPECT_TRUE(t.IsRoutineRunning("NewTradeTimer1"));
        if (boughtAgain) {
            ASSERT_NO_FATAL_FAILURE(BuyPost(game, {}));
            EXPECT_FALSE(t.tradeActive1);
            EXPECT_TRUE(t.tradePanelCover1->activeSelf());
            EXPECT_FALSE(t.tradePanel1->activeSelf());
        }
        SetClock(game, Today(16, 0, 1));
        game.Advance(5.1);
        EXPECT_FALSE(t.IsRoutineRunning("NewTradeTimer1"));
        EXPECT_FALSE(t.tradeTimerActive1);
        EXPECT_EQ(t.tradeActive1, boughtAgain);
        EXPECT_TRUE(t.tradePanel1->activeSelf());
        EXPECT_FALSE(t.tradePanelCover1->activeSelf());
        if (!boughtAgain) EXPECT_FALSE(IconOrange(game));
    }
}
