// The rate prompt at the 10th and the 26th species, until the player agrees once or has sold more
// than four zoos; and the notification switch: switched on by the game at the fourth species of
// the first zoo unless the player has used the toggle, flipped by the settings toggle, deciding
// whether leaving the game schedules the reminders.
#include <gtest/gtest.h>

#include "interface/Help.h"
#include "interface/UIManager.h"
#include "platform/LocalNotifications.h"
#include "platform/System.h"
#include "simulation/ItemManager.h"
#include "simulation/Money.h"
#include "simulation/Stats.h"
#include "support/GameFixture.h"

using testing_support::FixtureOptions;
using testing_support::GameFixture;
using testing_support::TempFolder;

namespace {

// PromptShown compares the whole text, so it has to match the game's wording exactly, spaces
// included.
const char* const kRateText =
    "Hey! Now that I've trained you to be this superb zoo keeper, I would greatly appreciate it if you took a "
    "moment to review the game! What do you think?";

// URLs are recorded, but no opener is started.
struct NoOpener {
    // Initialised before the constructor's body runs, so it holds the earlier opener.
    std::string saved = platform::System::urlOpener;
    NoOpener() { platform::System::urlOpener = "pellbrook-opener-that-is-not-on-the-path"; }
    // Being in the destructor, this also runs when a failed assertion leaves the test early.
    ~NoOpener() { platform::System::urlOpener = saved; }
};

// Drives the mascot's side of one game. It keeps a reference, so the game has to be declared first
// and live longer.
struct Mascot {
    GameFixture& game;
    Help& help() { return *game.scene().help; }
    bool PromptShown() {
        // The box, the exact text and both answer buttons must all be there, so another message
        // does not count as the prompt.
        return help().textBox12->ActiveInHierarchy() && help().helpDisplayLarge->text == kRateText &&
               help().RateYes->activeSelf() && help().RateNo->activeSelf();
    }
    // A quiet zoo of `species` species whose mascot has nothing else to say, the lock free.
    void QuietZoo(int species) {
        game.random().fallback = 100;
        help().disableComments = true;
        // A fatal assertion in a helper returns from the helper alone; that is why the tests wrap
        // these calls in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(game.GrowZoo(species));
        game.Advance(2.0);
        ASSERT_FALSE(Help::helpActive);
    }
    // The next species unlocked as the player does it.
    void Unlock(int k) {
        // Species are counted from zero, so Unlock(9) gives the tenth. The one before it gets 50
        // animals first, which means k must be at least 1.
        game.SetCount(k - 1, 50);
        // Raises the cash to twice the price where it is lower and leaves a larger balance alone.
        Money::cash = std::max(Money::cash, 2.0f * game.row(k).unlockPrice);
        ASSERT_TRUE(game.PressUnlock(k));
    }
    // Waits (up to `seconds`) for the prompt.
    bool RunUntilPrompt(double seconds) {
        // Looks before each step of 0.1 s and stops once the prompt is there; the check after the
        // loop also catches one that came with the last step.
        for (double t = 0.0; t < seconds && !PromptShown(); t += 0.1) game.Advance(0.1);
        return PromptShown();
    }
};

}  // namespace

TEST(RatePrompt, ShowsEightSecondsAfterTheTenthSpeciesAndHoldsTheLock) {
    GameFixture game;
    Mascot m{game};
    ASSERT_NO_FATAL_FAILURE(m.QuietZoo(9));
    ASSERT_NO_FATAL_FAILURE(m.Unlock(9));
    EXPECT_TRUE(Help::helpActive) << "the lock is taken at once";
    // 7.9 s and then 0.2 s more put the two checks on either side of the eight seconds.
    game.Advance(7.9);
    EXPECT_FALSE(m.PromptShown());
    game.Advance(0.2);
    EXPECT_TRUE(m.PromptShown());
    EXPECT_TRUE(m.help().zoeHappy->activeSelf());
    EXPECT_FALSE(m.help().zoeNormal->activeSelf());
    // The box's own button is off while the prompt waits for yes or no; the next test finds it on
    // again after an answer.
    EXPECT_FALSE(m.help().textBox12Button->interactable);
    game.Advance(600.0);
    EXPECT_TRUE(m.PromptShown()) << "it waits for its answer without limit";
    EXPECT_TRUE(Help::helpActive);
}

TEST(RatePrompt, TheAnswersEndThePromptAndOnlyYesOpensTheStorePageForGood) {
    struct Case {
        const char* why;
        bool yes;
    };
    for (const Case& c : {Case{"yes", true}, Case{"no", false}}) {
        SCOPED_TRACE(c.why);
        NoOpener opener;
        GameFixture game;
        Mascot m{game};
        ASSERT_NO_FATAL_FAILURE(m.QuietZoo(10));
        ASSERT_TRUE(m.RunUntilPrompt(10.0));
        ASSERT_TRUE(game.Press(c.yes ? game.scene().ratePrompt.rateYes : game.scene().ratePrompt.rateNo));
        // The yes case runs first, so the empty list expected after a no also requires the record
        // to start afresh with the new game.
        EXPECT_EQ(platform::System::openedUrls,
                  c.yes ? std::vector<std::string>{"market://details?id=1493827561"} : std::vector<std::string>{});
        // The two answers take different times to finish: the lock is expected back within 2.05 s
        // after a yes and within 1.05 s after a no.
        game.Advance(c.yes ? 2.05 : 1.05);
        EXPECT_FALSE(Help::helpActive);
        EXPECT_FALSE(m.help().textBox12->activeSelf());
        EXPECT_FALSE(m.help().RateYes->activeSelf());
        EXPECT_FALSE(m.help().RateNo->activeSelf());
        EXPECT_TRUE(m.help().zoeNormal->activeSelf());
        EXPECT_FALSE(m.help().zoeHappy->activeSelf());
        EXPECT_TRUE(m.help().textBox12Button->interactable);
        EXPECT_EQ(m.help().userRated, c.yes);
        // The 26th species asks again only after a no.
        for (int k = 10; k <= 25; ++k) ASSERT_NO_FATAL_FAILURE(m.Unlock(k));
        // The loop has unlocked indexes 10 to 25, the 11th to the 26th species. Twelve seconds
        // leave room for the prompt's eight-second wait.
        EXPECT_EQ(m.RunUntilPrompt(12.0), !c.yes);
    }
}

TEST(RatePrompt, ComesInEveryZooUpToTheOneAfterTheFourthSaleUntilTheFirstYes) {
    struct Case {
        int zoosSold;
        bool userRated;
        bool asks;
    };
    // Four and five sales mark the limit: the fourth still asks, the fifth no longer does. The
    // last row shows that an earlier yes is enough to silence it without a sale.
    const Case cases[] = {{0, false, true}, {4, false, true}, {5, false, false}, {12, false, false}, {0, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zoosSold << " zoos sold, rated " << c.userRated);
        GameFixture game;
        Mascot m{game};
        ASSERT_NO_FATAL_FAILURE(m.QuietZoo(9));
        // Both values are set after the ninth species and before the tenth, because the tenth
        // unlock decides whether the lock is taken.
        Stats::zoosSold = c.zoosSold;
        m.help().userRated = c.userRated;
        ASSERT_NO_FATAL_FAILURE(m.Unlock(9));
        EXPECT_EQ(Help::helpActive, c.asks) << "a prompt that does not come takes no lock";
        EXPECT_EQ(m.RunUntilPrompt(12.0), c.asks);
    }
}

TEST(RatePrompt, WaitsForAnotherMessageToFreeTheLock) {
    GameFixture game;
    Mascot m{game};
    ASSERT_NO_FATAL_FAILURE(m.QuietZoo(9));
    Help::helpActive = true;  // another message shows
    ASSERT_NO_FATAL_FAILURE(m.Unlock(9));
    // Far longer than eight seconds, which shows that the wait does not run down while another
    // message holds the lock.
    game.Advance(30.0);
    EXPECT_FALSE(m.PromptShown());
    Help::helpActive = false;
    game.Advance(2.0);  // the next retry finds it free
    EXPECT_TRUE(Help::helpActive);
    // The eight seconds start when the prompt gets the lock, not at the unlock, so after 7.9 s it
    // is still absent.
    game.Advance(7.9);
    EXPECT_FALSE(m.PromptShown());
    EXPECT_TRUE(m.RunUntilPrompt(2.1));
}

TEST(RatePrompt, AYesSurvivesSavingAndLoadingAndANewGameClearsIt) {
    // Declared outside the inner block so that the folder outlives the first game; the block ends
    // that game before the second one loads from the same place.
    TempFolder dir;
    {
        NoOpener opener;
        GameFixture game(FixtureOptions{.dataDir = dir.path()});
        Mascot m{game};
        ASSERT_NO_FATAL_FAILURE(m.QuietZoo(10));
        ASSERT_TRUE(m.RunUntilPrompt(10.0));
        ASSERT_TRUE(game.Press(game.scene().ratePrompt.rateYes));
        game.Advance(2.1);
        game.Quit();
    }
    GameFixture game(FixtureOptions{.dataDir = dir.path()});
    EXPECT_TRUE(game.scene().help->userRated);
    // Given no data folder, so it starts without the saved answer.
    GameFixture fresh;
    EXPECT_FALSE(fresh.scene().help->userRated);
}

TEST(NotificationSwitch, TheFourthSpeciesOfTheFirstZooSwitchesItOnUnlessThePlayerChose) {
    struct Case {
        const char* why;
        int zoosSold;
        int togglePresses;  // before the fourth species
        bool onAfter;
    };
    // Two presses take the switch on and off again, back to where it began, yet they count as a
    // choice, so the game must not switch it on. The last row leaves the toggle alone and differs
    // from the first by the sale.
    const Case cases[] = {
        {"never touched: on", 0, 0, true},
        {"switched on, then off by the player: stays off", 0, 2, false},
        {"switched on by the player: stays on", 0, 1, true},
        {"a zoo sold: stays off", 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GameFixture game;
        Mascot m{game};
        ASSERT_NO_FATAL_FAILURE(m.QuietZoo(3));
        Stats::zoosSold = c.zoosSold;
        // The toggle belongs to the settings, so they have to be open before it is pressed.
        ASSERT_TRUE(game.Press(game.scene().bottomBar.settingsButton));
        for (int n = 0; n < c.togglePresses; ++n) ASSERT_TRUE(game.Press(game.scene().ratePrompt.notificationsToggle));
        ASSERT_NO_FATAL_FAILURE(m.Unlock(3));
        EXPECT_EQ(m.help().notificationsBool, c.onAfter);
        EXPECT_FALSE(Help::helpActive) << "no message";
    }
}

TEST(NotificationSwitch, TheCheckMarkFollowsTheSwitchAndTheSwitchDecidesTheReminders) {
    GameFixture game;
    Mascot m{game};
    ASSERT_NO_FATAL_FAILURE(m.QuietZoo(4));
    // Growing to four species has already switched it on, with no press of the toggle.
    ASSERT_TRUE(m.help().notificationsBool);
    platform::ScreenObject* mark = game.scene().ratePrompt.notificationsCheckMark;
    platform::Button* settings = game.scene().bottomBar.settingsButton;
    ASSERT_TRUE(game.Press(settings));
    EXPECT_TRUE(mark->activeSelf()) << "the opening shows the switch as it is";
    game.Pause();
    // Pausing stands for leaving the game: with the switch on, two reminders are pending.
    EXPECT_EQ(platform::LocalNotifications::PendingNotifications().size(), 2u);
    game.Resume();
    ASSERT_TRUE(game.Press(game.scene().ratePrompt.notificationsToggle));
    EXPECT_FALSE(m.help().notificationsBool);
    EXPECT_FALSE(mark->activeSelf());
    game.Pause();
    // Also shows that the two reminders from the first pause are gone, not merely that no new ones
    // were added.
    EXPECT_TRUE(platform::LocalNotifications::PendingNotifications().empty());
    game.Resume();
    // Changed elsewhere while the settings are closed: the next opening shows it.
    ASSERT_TRUE(game.Press(settings));
    EXPECT_FALSE(UIManager::settingsOpen);
    // Written directly, without the toggle that would also update the mark, so the mark seen next
    // can only come from the opening's refresh.
    m.help().notificationsBool = true;
    ASSERT_TRUE(game.Press(settings));
    EXPECT_TRUE(mark->activeSelf());
}
