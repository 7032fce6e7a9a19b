// The offerwall through its local service: the balance in the data folder's offerwall.json is
// polled every 3 s and turned into gems one for one, and spent at once; the boosts panel's button
// opens the offers once their content has come, or the no-connection panel after 51 checks.
#include <gtest/gtest.h>

#include <climits>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Offerwall.h"
#include "platform/System.h"
#include "progression/Boosts.h"
#include "progression/BoostsSupport.h"
#include "progression/GiftsSupport.h"
#include "simulation/Money.h"
#include "support/GameFixture.h"

using testing_support::GameFixture;

namespace {

// Checks the path from the balance file to the gem count, and from the boosts panel's button to
// the offers. A test writes the file as the outside world would, moves the game's time past a
// poll, then compares Money::science with what is left in the file. QuietWall comes first because
// it fixes where in the 3 s cycle the test starts. Wall looks the service, component and panels up
// in the scene at each call and holds only a reference, so the GameFixture must outlive it.
struct Wall {
    GameFixture& game;
    platform::Offerwall& service() { return *game.scene().offerwall.service; }
    Boosts& boosts() { return *game.scene().boosts; }
    // An unreadable balance comes back as -1, so a failed read can't pass for an empty balance of
    // 0.
    static int Balance() { return platform::Offerwall::ReadBalance().value_or(-1); }
    bool OffersShown() { return game.scene().offerwall.panel->ActiveInHierarchy(); }
    bool NoConnectionShown() { return game.scene().offerwall.noConnectionPanel->ActiveInHierarchy(); }
    // Past the poll's next request and its answer.
    void NextPoll() { game.Advance(3.05); }
};

// A quiet zoo with `gems` gems whose poll has just asked (and had its answer).
void QuietWall(GameFixture& game, int gems) {
    ASSERT_NO_FATAL_FAILURE(gift_support::QuietZoo(game, 3));
    // One poll passes before the gems are set and the log is cleared, so neither carries a trace
    // of it. The next request is then about 2.95 s away, which NextPoll's 3.05 s covers without
    // reaching the one after.
    game.Advance(3.05);
    Money::science = gems;
    platform::Log::ClearRecent();
}

}  // namespace

TEST(Offerwall, EachPollTurnsTheWholeBalanceIntoGemsAndSpendsIt) {
    struct Case {
        const char* why;
        int gems, balance;
        int gemsAfter, balanceAfter;
    };
    const Case cases[] = {
        {"a balance of 7", 20, 7, 27, 0},
        {"a balance of 0 changes nothing", 20, 0, 20, 0},
        {"no limit per poll", 0, 1000000, 1000000, 0},
        {"gems saturate at the largest count", INT_MAX - 3, 7, INT_MAX, 0},
    };
    // In the last case INT_MAX - 3 gems meet 7 units: the count gains 3 and stops at INT_MAX
    // instead of overflowing, yet all 7 units are spent and the file ends at 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GameFixture game;
        ASSERT_NO_FATAL_FAILURE(QuietWall(game, c.gems));
        Wall w{game};
        ASSERT_TRUE(platform::Offerwall::WriteBalance(c.balance));
        w.NextPoll();
        EXPECT_TRUE(platform::Log::Contains("Balance Checked"));
        EXPECT_EQ(Money::science, c.gemsAfter);
        EXPECT_EQ(Wall::Balance(), c.balanceAfter);
        // A second poll finds the balance already at 0. Had the first left the units in the file,
        // they would be paid again here.
        w.NextPoll();
        EXPECT_EQ(Money::science, c.gemsAfter) << "spent units are not paid again";
    }
}

TEST(Offerwall, UnitsEarnedBetweenPollsArePaidAtTheNextPoll) {
    GameFixture game;
    ASSERT_NO_FATAL_FAILURE(QuietWall(game, 0));
    Wall w{game};
    ASSERT_TRUE(platform::Offerwall::WriteBalance(7));
    w.NextPoll();
    EXPECT_EQ(Money::science, 7);
    // Earned outside the game: between two polls, then once more just before the next answer.
    ASSERT_TRUE(platform::Offerwall::WriteBalance(4));
    game.Advance(1.0);
    ASSERT_TRUE(platform::Offerwall::WriteBalance(9));
    // The write of 9 replaced the 4, since the file holds a total and not a list of earnings. One
    // poll falls in these 4.05 s and pays 9, so 7 + 9 = 16.
    w.NextPoll();
    EXPECT_EQ(Money::science, 16);
    EXPECT_EQ(Wall::Balance(), 0);
}

TEST(Offerwall, TheSpendTakesOnlyWhatWasPaidAndAppliesAtOnce) {
    GameFixture game;
    ASSERT_NO_FATAL_FAILURE(QuietWall(game, 0));
    Wall w{game};
    ASSERT_TRUE(platform::Offerwall::WriteBalance(10));
    // Calling the handler directly with 6 while the file holds 10 stands for units earned after
    // the answer was made. The spend must subtract the 6 it paid, not write 0, or the other 4
    // would be lost before the next poll.
    w.boosts().HandleGetCurrencyBalanceResponse(platform::Offerwall::kCurrency, 6);
    EXPECT_EQ(Money::science, 6);
    EXPECT_EQ(Wall::Balance(), 4) << "the spend is in the file before the next answer";
    w.NextPoll();
    EXPECT_EQ(Money::science, 10);
    EXPECT_EQ(Wall::Balance(), 0);
}

TEST(Offerwall, AtMostOneBalanceRequestIsOutstanding) {
    GameFixture game;
    ASSERT_NO_FATAL_FAILURE(QuietWall(game, 0));
    Wall w{game};
    int answers = 0;
    // This handler counts answers beside the component's own, so requests that were merged show up
    // as a single answer.
    w.service().AddBalanceResponseHandler([&answers](const std::string&, int) { ++answers; });
    ASSERT_TRUE(platform::Offerwall::WriteBalance(5));
    // A request still waits for its answer when the poll comes round (restarted here at once).
    w.service().GetCurrencyBalance();
    // The routine is stopped first so that starting it asks again at once, while the request made
    // by hand is still waiting. The second start must not add an answer either.
    w.boosts().StopRoutine("TapjoyBalanceCheckFunction");
    w.boosts().TapjoyBalanceCheckStart();
    w.boosts().TapjoyBalanceCheckStart();
    game.Frames(1);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(Money::science, 5);
    w.NextPoll();
    EXPECT_EQ(answers, 2) << "the poll goes on every 3 s";
    // The second answer carries a balance of 0, because the first 5 units were spent, so the gems
    // stay at 5.
    EXPECT_EQ(Money::science, 5);
}

TEST(Offerwall, WhileNotConnectedThePollAsksNothing) {
    GameFixture game;
    ASSERT_NO_FATAL_FAILURE(QuietWall(game, 3));
    Wall w{game};
    w.service().SetConnected(false);
    ASSERT_TRUE(platform::Offerwall::WriteBalance(7));
    w.NextPoll();
    // Two polls go by while disconnected, and the 7 units stay in the file untouched. They are not
    // lost: the first poll after reconnecting pays them, 3 + 7 = 10.
    w.NextPoll();
    EXPECT_EQ(Money::science, 3);
    EXPECT_EQ(Wall::Balance(), 7);
    EXPECT_FALSE(platform::Log::Contains("Balance Checked"));
    w.service().SetConnected(true);
    w.NextPoll();
    EXPECT_EQ(Money::science, 10);
}

TEST(Offerwall, AnUnreadableBalanceFilePaysNothingAndIsKept) {
    GameFixture game;
    ASSERT_NO_FATAL_FAILURE(QuietWall(game, 3));
    Wall w{game};
    const std::string path = platform::Files::PathOf(platform::Offerwall::kBalanceFile);
    // The file is valid JSON, but its balance is text where a number is needed. The poll must
    // neither pay nor write 0 over it, and completing an offer fails because there is no number to
    // add to.
    ASSERT_TRUE(platform::Files::WriteAtomic(path, std::string("{\"balance\": \"lots\"}")));
    w.NextPoll();
    EXPECT_EQ(Money::science, 3);
    EXPECT_EQ(platform::Files::ReadText(path).value_or(""), "{\"balance\": \"lots\"}");
    EXPECT_FALSE(w.service().CompleteOffer(0));
}

TEST(Offerwall, TheButtonShowsTheOffersOnceTheirContentIsReady) {
    GameFixture game;
    ASSERT_NO_FATAL_FAILURE(QuietWall(game, 0));
    Wall w{game};
    ASSERT_NO_FATAL_FAILURE(boost_support::OpenBoosts(game));  // preloads the content
    game.Advance(1.0);
    ASSERT_TRUE(game.Press(game.scene().offerwall.openButton));
    EXPECT_FALSE(w.OffersShown());
    game.Advance(0.1);
    EXPECT_TRUE(w.OffersShown()) << "ready at the first check";
    EXPECT_FALSE(w.NoConnectionShown());
    // The player completes the first offer; its points become gems at the next poll.
    ASSERT_TRUE(game.Press(game.scene().offerwall.offerButtons[0]));
    // No poll has come round since the press, so the units are still in the file and on the label.
    // The label's fixed text ties the first offer to 5 units.
    EXPECT_EQ(Wall::Balance(), w.service().offers[0].units);
    EXPECT_EQ(game.scene().offerwall.balance->text, "Your balance: 5 Zoo Points");
    w.NextPoll();
    EXPECT_EQ(Money::science, w.service().offers[0].units);
    ASSERT_TRUE(game.Press(game.scene().offerwall.closeButton));
    EXPECT_FALSE(w.OffersShown());
}

TEST(Offerwall, TheBackKeyClosesTheOffersAndLeavesTheBoostsPanelOpen) {
    GameFixture game;
    ASSERT_NO_FATAL_FAILURE(QuietWall(game, 0));
    Wall w{game};
    ASSERT_NO_FATAL_FAILURE(boost_support::OpenBoosts(game));
    game.Advance(1.0);
    ASSERT_TRUE(game.Press(game.scene().offerwall.openButton));
    game.Advance(0.1);
    ASSERT_TRUE(w.OffersShown());
    game.PressBack();
    EXPECT_FALSE(w.OffersShown());
    EXPECT_TRUE(UIManager::boostsOpen) << "the offers' screen took the back key";
    game.PressBack();
    EXPECT_FALSE(UIManager::boostsOpen);
    EXPECT_FALSE(platform::System::quitRequested);
}

TEST(Offerwall, ContentThatNeverComesBringsTheNoConnectionPanelAfter51Checks) {
    GameFixture game;
    ASSERT_NO_FATAL_FAILURE(QuietWall(game, 0));
    Wall w{game};
    // The connection goes before the boosts panel opens, since opening it already preloads the
    // content and the offers would otherwise be ready.
    w.service().SetConnected(false);
    ASSERT_NO_FATAL_FAILURE(boost_support::OpenBoosts(game));
    ASSERT_TRUE(game.Press(game.scene().offerwall.openButton));
    game.Advance(2.0);
    ASSERT_TRUE(game.Press(game.scene().offerwall.openButton)) << "a second press while it waits";
    game.Advance(3.02);  // 50 checks: 5.0 s in
    EXPECT_FALSE(w.NoConnectionShown());
    game.Advance(0.1);
    EXPECT_TRUE(w.NoConnectionShown());
    EXPECT_FALSE(w.OffersShown());
    ASSERT_TRUE(game.Press(game.scene().offerwall.noConnectionClose));
    // An opening started by the second press, at 2.0 s, would reach its 51st check about 7.1 s
    // after the first press. These 5 s run from 5.12 s to 10.12 s and so would catch its panel.
    game.Advance(5.0);
    EXPECT_FALSE(w.NoConnectionShown()) << "the second press started no opening of its own";
}

TEST(Offerwall, OnlyAnEnabledBoostsComponentHearsTheBalance) {
    GameFixture game;
    ASSERT_NO_FATAL_FAILURE(QuietWall(game, 0));
    Wall w{game};
    ASSERT_TRUE(platform::Offerwall::WriteBalance(6));
    w.boosts().SetEnabled(false);
    w.service().GetCurrencyBalance();
    game.Frames(1);
    EXPECT_EQ(Money::science, 0);
    EXPECT_EQ(Wall::Balance(), 6);
    w.boosts().SetEnabled(true);
    // The handler pays the amount it is given, so a component registered twice would turn the 6
    // units into 12 gems.
    w.boosts().SetEnabled(true);  // registered once
    w.NextPoll();
    EXPECT_EQ(Money::science, 6);
    EXPECT_EQ(Wall::Balance(), 0);
}
