// Hints: each hint of the loop shows once when its condition holds (its box, lead and display
// time, its flag), a busy lock skips it for a pass, several due hints follow each other, the loop
// ends a pass after the fourteenth species; the help boxes of the open zoo and the trading post,
// the buy multiplier's explanation and the species lines.
#include <gtest/gtest.h>

#include "achievements/Achievements.h"
#include "interface/TutorialSupport.h"
#include "progression/Trader.h"
#include "simulation/BuyMultiplier.h"
#include "simulation/OpenZoo.h"
#include "simulation/Stats.h"
#include "support/GameFixture.h"

using testing_support::FixtureOptions;
using testing_support::TempFolder;
using tutorial_support::TutorialZoo;

namespace {

// Drives the hint loop HelpCheck1 and the other mascot messages on the game's clock, with game
// state written straight into static members such as Money::cash. HintZoo gives a test a loop with
// a known start, and the rows of kHintCases feed one test where each hint is due and one where it
// falls just short. What ties the messages together is the lock Help::helpActive: a hint that
// finds it taken is skipped for that pass, the multiplier's explanation and the monkeys' line wait
// for it, and the spiders' line is dropped. Times are bracketed by advancing to just before an
// event and then allowing a little more.
const char* const kOpenZooHint =
    "You have enough money to open your zoo. It could be another source of income for us \n\nUse the button in the "
    "lower left to check it out";
const char* const kAchievementGems =
    "Every 10 achievements you will receive gems. Each time you claim your gems, the next reward will be worth one "
    "additional gem";
// Not the text of the buy-multiplier hint in the table below, though help4Shown guards both:
// whichever shows first keeps the other away.
const char* const kExplanation =
    "This is the buy multiplier. It allows you to buy or sell multiple of an animal per click. \n\nTry clicking the "
    "different multipliers and watch how the price of the animals change";

// A started zoo (No to the tutorial) with every hint shown but the ones a test clears, and the
// hint loop restarted now: its first pass comes 5 s later.
struct HintZoo : TutorialZoo {
    // The checks here are EXPECT because gtest's ASSERT returns from the function and cannot be
    // used in a constructor.
    HintZoo() {
        EXPECT_TRUE(game.PressPlay());
        game.Advance(6.0);  // the farewell is over
        // Restarting the loop sets its rhythm from `started`: while no hint shows, passes come at
        // 5 s, 10 s, 15 s and so on.
        help.HelpCheck1Start();
        started = Now();
    }
    double started = 0.0;
    // The text of whichever box shows, or "".
    std::string Shown() const { return LargeShown() ? LargeText() : SmallShown() ? SmallText() : ""; }
};

// One hint with what makes it due and what it must look like. The times run from the moment the
// lock is taken: the trading post's hint, with lead 5 and seconds 7, shows at 5 s and slides out
// at 12 s.
struct HintCase {
    const char* why;
    bool* flag;
    void (*condition)(HintZoo&);
    const char* text;  // null: checked by the case itself
    bool small;
    double lead, seconds;
    // True if the lock stays taken for the slide-out after the panel is told to hide; false if
    // both end together.
    bool slideOutWait;
};

const HintCase kHintCases[] = {
    {"dung-beetle price", &Help::comment14Shown,
     [](HintZoo& z) {
         // With lasting bonuses cleared and x10 pressed, a base cost of 4 comes out as the $ 40.00
         // in the text; another multiplier or a leftover bonus would change the amount.
         z.game.ClearLastingBonuses();
         ASSERT_TRUE(z.game.PressMultiplier(10));
         z.game.row(0).baseCost = 4.0f;
     },
     "Somehow the sell price of our dung beetles are already $ 40.00 each. Never would have guessed they could be so "
     "valuable",
     false, 0.0, 7.0, true},
    {"open zoo", &Help::help2Shown, [](HintZoo&) { Money::cash = 301.0f; }, kOpenZooHint, false, 0.0, 7.0, true},
    {"trading post", &Help::help3Shown, [](HintZoo&) { Money::cash = 200001.0f; },
     "You have enough money to open the trading post. We could sell our animals in bulk and earn some gems!", false,
     5.0, 7.0, false},
    {"buy multiplier", &Help::help4Shown, [](HintZoo&) { Stats::speciesOwned = 4; },
     "Have to tried the buy multiplier in the bottom right? \n\nIt allows you to buy or sell many animals at once! Try "
     "it and see how the prices on your animals change",
     false, 3.0, 8.0, false},
    {"achievement gems", &Help::help7Shown, [](HintZoo&) { Achievements::achievementCount = 12; }, kAchievementGems,
     true, 3.0, 8.0, false},
    {"boosts", &Help::comment10Shown,
     [](HintZoo&) {
         Money::science = 10;
         OpenZoo::zooIsOpen = true;
     },
     "You have some gems to spend, have you checked out the boosts?", false, 3.0, 9.0, false},
    {"rare animals", &Help::help6Shown,
     [](HintZoo&) {
         // This hint also needs comment10Shown, the boosts hint's flag, which HintZoo leaves set.
         Stats::speciesOwned = 6;
         OpenZoo::zooIsOpen = true;
     },
     "Rare animals can be purchased with fossils, which are earned by selling your zoo. These animals give huge "
     "overarching benefits to your zoo",
     true, 3.0, 9.0, false},
};

// The hint's condition one step short of holding.
void AlmostDue(const HintCase& c, HintZoo& z) {
    // Sets up the full condition first and then takes one value back, so that this value alone
    // keeps the hint away. A row added to kHintCases needs its own line here, or its hint would be
    // due and the test below would fail.
    c.condition(z);
    if (c.flag == &Help::comment14Shown) z.game.row(0).baseCost = 3.8f;
    // The threshold is exclusive: 300 is not enough and 301 is. The trading post's 200000 works
    // the same way.
    if (c.flag == &Help::help2Shown) Money::cash = 300.0f;
    if (c.flag == &Help::help3Shown) Money::cash = 200000.0f;
    if (c.flag == &Help::help4Shown) Stats::speciesOwned = 3;
    if (c.flag == &Help::help7Shown) Achievements::achievementCount = 11;
    if (c.flag == &Help::comment10Shown) Money::science = 9;
    // The step short is not a number here: until the boosts hint has been shown, the rare-animals
    // hint holds back.
    if (c.flag == &Help::help6Shown) Help::comment10Shown = false;
}

}  // namespace

TEST(Hints, EachShowsOnceWhenItsConditionHoldsWithItsBoxAndTimes) {
    for (const HintCase& c : kHintCases) {
        SCOPED_TRACE(c.why);
        HintZoo z;
        *c.flag = false;
        c.condition(z);
        // Stops 0.1 s before the first pass; the 0.2 s allowed next then catches the lock being
        // taken at 5 s.
        z.game.Advance(4.9);
        EXPECT_FALSE(Help::helpActive) << "the first pass comes 5 s after the start";
        ASSERT_TRUE(z.RunUntil([] { return Help::helpActive; }, 0.2));
        const double taken = z.Now();
        ASSERT_TRUE(z.RunUntilShown(c.lead + 0.1));
        EXPECT_NEAR(z.Now() - taken, c.lead, 0.02);
        EXPECT_TRUE(*c.flag) << "set when the hint shows";
        EXPECT_EQ(z.Shown(), c.text);
        EXPECT_EQ(z.SmallShown(), c.small);
        EXPECT_EQ(z.panel.largeFrame->activeSelf(), !c.small);
        EXPECT_TRUE(z.PanelShown());
        // The panel's end is timed from `taken`, so lead and display time add up: 3 + 8 = 11 s for
        // the achievement gems.
        ASSERT_TRUE(z.RunUntil([&] { return !z.PanelShown(); }, c.seconds + 0.1));
        EXPECT_NEAR(z.Now() - taken, c.lead + c.seconds, 0.02);
        EXPECT_EQ(Help::helpActive, c.slideOutWait) << "freed at once, or after the slide-out wait";
        // Returns at once for hints that have freed the lock already; the others get the 1 s of
        // the slide-out and a small margin.
        ASSERT_TRUE(z.RunUntil([] { return !Help::helpActive; }, 1.1));
        z.ExpectIdlePanel();
        // Once shown, never again.
        EXPECT_FALSE(z.RunUntilShown(30.0));
    }
}

TEST(Hints, NoHintWhileItsConditionFallsShort) {
    for (const HintCase& c : kHintCases) {
        SCOPED_TRACE(c.why);
        HintZoo z;
        *c.flag = false;
        AlmostDue(c, z);
        // Long enough for several passes, so the hint is turned down repeatedly and not just at
        // the first one.
        z.game.Advance(20.0);
        EXPECT_FALSE(Help::helpActive);
        EXPECT_FALSE(*c.flag);
    }
}

TEST(Hints, ABusyLockSkipsTheHintUntilALaterPass) {
    HintZoo z;
    Help::help2Shown = false;
    Money::cash = 301.0f;
    Help::helpActive = true;  // another message holds the panel over the first two passes
    // Spans the passes at 5 s and 10 s. The lock is freed at 12 s, and 2.9 s more leads to 14.9 s,
    // just before the pass at 15 s.
    z.game.Advance(12.0);
    EXPECT_FALSE(z.RunUntilShown(0.0));
    Help::helpActive = false;
    z.game.Advance(2.9);
    EXPECT_FALSE(z.RunUntilShown(0.0)) << "no retry between passes";
    ASSERT_TRUE(z.RunUntilShown(0.2));
    // The open-zoo hint has no lead, so the time it shows is the time of the pass itself.
    EXPECT_NEAR(z.Now() - z.started, 15.0, 0.05);
    EXPECT_EQ(z.LargeText(), kOpenZooHint);
}

// A pass stays with a hint until its slide-out wait is over, so the next due hint finds the lock
// free without waiting for another pass. The open-zoo hint comes before the achievement one.
TEST(Hints, SeveralDueHintsFollowEachOtherInOnePassInOrder) {
    HintZoo z;
    Help::help2Shown = Help::help7Shown = false;
    Achievements::achievementCount = 12;
    Money::cash = 301.0f;
    ASSERT_TRUE(z.RunUntilShown(5.1));
    EXPECT_EQ(z.LargeText(), kOpenZooHint);
    const double first = z.Now();
    ASSERT_TRUE(z.RunUntil([&] { return z.SmallShown(); }, 12.0));
    // 7 s, the 1-s slide-out wait, then the next hint's 3-s lead, in the same pass.
    EXPECT_NEAR(z.Now() - first, 11.0, 0.05);
    EXPECT_EQ(z.SmallText(), kAchievementGems);
}

TEST(Hints, TheLoopRunsOnePassMoreOnceFourteenSpeciesAreOwned) {
    HintZoo z;
    // Fourteen is the first count that ends the loop; with 13 it still runs, as the load test
    // below notes.
    Stats::speciesOwned = 14;
    Help::help2Shown = false;
    Money::cash = 301.0f;
    ASSERT_TRUE(z.RunUntilShown(5.1)) << "the pass that finds 14 species still shows its hints";
    // The hint's 7 s and its slide-out wait end the pass at 13 s; the loop ends 5 s later.
    z.game.Advance(12.9);
    // The hint showed at 5 s, so this is 17.9 s after the start, and the loop's end is due at 18
    // s.
    EXPECT_TRUE(z.help.IsRoutineRunning("HelpCheck1"));
    z.game.Advance(0.2);
    EXPECT_FALSE(z.help.IsRoutineRunning("HelpCheck1"));
    // A hint that is due and unshown makes the silence below meaningful: a loop still alive would
    // have several passes in 20 s to show it.
    Help::help3Shown = false;
    Money::cash = 200001.0f;
    EXPECT_FALSE(z.RunUntilShown(20.0)) << "no pass after the loop ended";
}

TEST(Hints, TheFlagsSurviveASaveAndALoad) {
    TempFolder dir;
    {
        // The block destroys the first game before the second one opens the same folder.
        TutorialZoo z(FixtureOptions{.dataDir = dir.path()});
        ASSERT_TRUE(z.game.PressPlay());
        Help::help2Shown = false;
        Money::cash = 301.0f;
        ASSERT_TRUE(z.RunUntilShown(6.0));
        z.game.Quit();
    }
    // A plain fixture, because HintZoo's constructor restarts the loop itself and would hide
    // whether the load did.
    testing_support::GameFixture game(FixtureOptions{.dataDir = dir.path()});
    Help& help = *game.scene().help;
    EXPECT_TRUE(Help::help2Shown);
    EXPECT_TRUE(help.IsRoutineRunning("HelpCheck1")) << "a load with at most 13 species restarts the loop";
    // Makes the open-zoo hint's condition hold again, so that its loaded flag is what keeps it
    // away during the next 12 s.
    Money::cash = 301.0f;
    game.Advance(12.0);
    EXPECT_FALSE(game.scene().helpPanel.largeBox.box->ActiveInHierarchy());
}

TEST(HelpBoxes, OpeningTheZooOrTheTradingPostShowsItsBoxUntilClosed) {
    struct Case {
        const char* why;
        // Plain function pointers let one test body serve both boxes: `open` does the purchase,
        // while `box` and `close` pick the matching objects from the panel's view.
        bool (*open)(HintZoo&);
        platform::ScreenObject* (*box)(const app::HelpPanelView&);
        platform::Button* (*close)(const app::HelpPanelView&);
    };
    const Case cases[] = {
        {"the zoo",
         [](HintZoo& z) {
             Money::cash = 1000.0f;
             return z.game.PressOpenZoo();
         },
         [](const app::HelpPanelView& v) { return v.openZooBox.box; },
         [](const app::HelpPanelView& v) { return v.openZooBoxClose; }},
        {"the trading post",
         [](HintZoo& z) {
             Money::cash = 1e7f;
             return z.game.PressBuyTradingPost();
         },
         [](const app::HelpPanelView& v) { return v.tradingPostBox.box; },
         [](const app::HelpPanelView& v) { return v.tradingPostBoxClose; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        HintZoo z;
        ASSERT_TRUE(c.open(z));
        EXPECT_TRUE(Help::helpActive);
        EXPECT_TRUE(c.box(z.panel)->ActiveInHierarchy());
        EXPECT_TRUE(z.PanelShown());
        EXPECT_TRUE(z.help.IsRoutineRunning("HelpCheck1")) << "the hint loop restarted";
        // Much longer than any hint's display time, which shows that the box has no timer of its
        // own.
        z.game.Advance(60.0);
        EXPECT_TRUE(Help::helpActive) << "the box holds the lock until it is closed";
        EXPECT_TRUE(c.box(z.panel)->ActiveInHierarchy());
        ASSERT_TRUE(z.game.Press(c.close(z.panel)));
        EXPECT_FALSE(Help::helpActive);
        EXPECT_FALSE(c.box(z.panel)->activeSelf());
    }
}

TEST(HelpBoxes, OpeningTheZooCancelsAHintThatIsShowing) {
    HintZoo z;
    Help::help7Shown = false;
    Achievements::achievementCount = 12;
    // The pass at 5 s plus this hint's 3 s lead, with 0.2 s to spare.
    ASSERT_TRUE(z.RunUntilShown(8.2));
    ASSERT_EQ(z.SmallText(), kAchievementGems);
    Money::cash = 1000.0f;
    ASSERT_TRUE(z.game.PressOpenZoo());
    // The small box gives way to the open-zoo box, which uses the large frame, so the frames have
    // to be swapped too.
    EXPECT_FALSE(z.SmallShown());
    EXPECT_TRUE(z.panel.largeFrame->activeSelf());
    EXPECT_FALSE(z.panel.smallFrame->activeSelf());
    EXPECT_TRUE(z.panel.openZooBox.box->ActiveInHierarchy());
    // Past the hint's own end the box still has the panel and the lock.
    z.game.Advance(12.0);
    EXPECT_TRUE(z.PanelShown());
    EXPECT_TRUE(Help::helpActive);
    EXPECT_TRUE(z.panel.openZooBox.box->ActiveInHierarchy());
    EXPECT_TRUE(Help::help7Shown);
}

// Unlocking the frogs restarts the hint loop, which cuts off the hint on show. That hint's own
// ending never runs, so the restart has to hide the panel and free the lock, or later messages
// would find it taken for good.
TEST(Hints, UnlockingTheFrogsDuringAHintEndsItAndFreesTheLock) {
    struct Case {
        const char* why;
        bool* flag;
        void (*condition)();
        bool small;
    };
    const Case cases[] = {
        {"small box", &Help::help7Shown, [] { Achievements::achievementCount = 12; }, true},
        {"large box", &Help::help3Shown, [] { Money::cash = 200001.0f; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        HintZoo z;
        *c.flag = false;
        c.condition();
        // Sized for the slower case: the pass at 5 s plus the trading post's 5 s lead.
        ASSERT_TRUE(z.RunUntilShown(10.2));
        ASSERT_EQ(z.SmallShown(), c.small);
        z.UnlockSpiders(50);  // their line is dropped: the hint holds the lock
        Money::cash = 1e12f;
        ASSERT_TRUE(z.game.PressUnlock(2));  // restarts the hint loop
        EXPECT_TRUE(z.help.IsRoutineRunning("HelpCheck1"));
        EXPECT_FALSE(Help::helpActive) << "the cut hint frees the lock";
        EXPECT_FALSE(z.PanelShown());
        z.ExpectIdlePanel();
        EXPECT_TRUE(*c.flag) << "a hint once shown stays shown";
        // The next message gets the panel: the restarted loop's first pass shows a due hint.
        Help::help2Shown = false;
        // Cash goes back from the 1e12 of the unlock to just over the hint's 300, and the zoo
        // counts as closed, so the open-zoo hint is due at the restarted loop's first pass, 5 s
        // on.
        Money::cash = 301.0f;
        OpenZoo::zooIsOpen = false;
        ASSERT_TRUE(z.RunUntilShown(5.1));
        EXPECT_EQ(z.LargeText(), kOpenZooHint);
    }
}

TEST(BuyMultiplierExplanation, TheFirstPressExplainsOnceUnlessTheHintDid) {
    struct Case {
        const char* why;
        bool hintShown;
    };
    for (const Case& c : {Case{"never explained", false}, Case{"the hint explained it", true}}) {
        SCOPED_TRACE(c.why);
        HintZoo z;
        // HintZoo starts with the flag set, so the first case has to clear it.
        Help::help4Shown = c.hintShown;
        ASSERT_TRUE(z.game.PressMultiplier(1));
        // Six presses in all. The later ones fall in the 2 s before the text shows, when
        // help4Shown may not stop them yet, and must not queue a second explanation.
        for (int k = 0; k < 5; ++k) ASSERT_TRUE(z.game.PressMultiplier(1));
        EXPECT_EQ(z.help.IsRoutineRunning("BuyMultiplierClickedFunction"), !c.hintShown);
        if (c.hintShown) {
            EXPECT_FALSE(z.RunUntilShown(20.0));
            continue;
        }
        EXPECT_TRUE(Help::helpActive);
        z.game.Advance(1.9);
        EXPECT_FALSE(z.LargeShown()) << "2 s after the press";
        ASSERT_TRUE(z.RunUntilShown(0.2));
        EXPECT_EQ(z.LargeText(), kExplanation);
        EXPECT_TRUE(Help::help4Shown);
        // The explanation stays for 8 s: still there at 7.9 s, gone with the lock freed by 8.1 s.
        z.game.Advance(7.9);
        EXPECT_TRUE(z.LargeShown());
        ASSERT_TRUE(z.RunUntil([] { return !Help::helpActive; }, 0.2));
        EXPECT_FALSE(z.LargeShown());
        EXPECT_FALSE(z.RunUntilShown(20.0)) << "one explanation however often x1 was pressed";
    }
}

// Unlike a hint, the explanation is not lost to a busy lock. It tests the lock at each full second
// after the press, takes it at 6 s and shows after its 2 s lead, at 8 s: 5.5 + 2.4 = 7.9 s is
// still too early.
TEST(BuyMultiplierExplanation, WaitsForTheLockInOneSecondSteps) {
    HintZoo z;
    Help::help4Shown = false;
    Help::helpActive = true;
    ASSERT_TRUE(z.game.PressMultiplier(10));
    z.game.Advance(5.5);
    Help::helpActive = false;  // the next 1-s test, at 6 s, takes it
    z.game.Advance(2.4);
    EXPECT_FALSE(z.LargeShown());
    ASSERT_TRUE(z.RunUntilShown(0.2));
    EXPECT_EQ(z.LargeText(), kExplanation);
}

// A started zoo of the species before `species`, grown without their lines, and `species`
// unlocked as the player does it.
bool UnlockAfterGrowing(TutorialZoo& z, int species, bool lockTaken = false) {
    if (!z.game.GrowZoo(species)) return false;
    // The species before the new one is brought to 50 animals, and the cash set high, so that the
    // unlock can go through.
    z.game.SetCount(species - 1, 50);
    Money::cash = 1e12f;
    // Written last before the press, so that the unlock meets the lock in exactly this state,
    // whatever the growing left behind.
    Help::helpActive = lockTaken;
    return z.game.PressUnlock(species);
}

TEST(SpeciesLines, TheSpidersFrogsAndMonkeysEachGetTheirLine) {
    struct Case {
        const char* why;
        int species;
        const char* text;
        std::string face;
        double seconds;
    };
    const Case cases[] = {
        {"spiders", 1, "Do people actually like spiders? I guess it's all we can afford for now", "normal", 6.0},
        {"frogs", 2, "Frogs are a bit more adorable than spiders, I guess", "normal", 6.0},
        {"monkeys", 15, "I think we can call ourself an official zoo with the addition of monkeys!", "happy", 7.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TutorialZoo z;
        ASSERT_TRUE(UnlockAfterGrowing(z, c.species));
        EXPECT_TRUE(Help::helpActive);
        z.game.Advance(0.9);
        EXPECT_FALSE(z.SmallShown()) << "1 s lead";
        ASSERT_TRUE(z.RunUntilShown(0.2));
        EXPECT_EQ(z.SmallText(), c.text);
        EXPECT_EQ(z.Face(), c.face);
        EXPECT_FALSE(z.panel.largeFrame->activeSelf());
        // Display time counts from when the box showed: the spiders' line is still up after 5.9 s
        // and gone by 6.1 s.
        z.game.Advance(c.seconds - 0.1);
        EXPECT_TRUE(z.PanelShown());
        z.game.Advance(0.2);
        EXPECT_FALSE(z.PanelShown());
        EXPECT_TRUE(Help::helpActive) << "the slide-out wait";
        ASSERT_TRUE(z.RunUntil([] { return !Help::helpActive; }, 1.0));
        z.ExpectIdlePanel();
    }
}

TEST(SpeciesLines, ABusyLockDropsTheSpidersButTheMonkeysWait) {
    struct Case {
        const char* why;
        int species;
        bool waits;
    };
    for (const Case& c : {Case{"spiders", 1, false}, Case{"monkeys", 15, true}}) {
        SCOPED_TRACE(c.why);
        TutorialZoo z;
        ASSERT_TRUE(UnlockAfterGrowing(z, c.species, true));
        z.game.Advance(3.0);
        Help::helpActive = false;  // the other message ends while the line is pending
        // The monkeys' line keeps waiting and shows within 5 s of the lock being freed. The
        // spiders' line gave up when it found the lock taken, so nothing comes, not even in the 20
        // s after.
        EXPECT_EQ(z.RunUntilShown(5.0), c.waits);
        if (!c.waits) EXPECT_FALSE(z.RunUntilShown(20.0));
    }
}

// The lock must stay free as well: a silenced line that still took it would hold up other
// messages. The 10 s go well past the line's 1 s lead.
TEST(SpeciesLines, TurnedOffCommentsSilenceThem) {
    HintZoo z;
    z.help.disableComments = true;
    z.UnlockSpiders(0);
    z.game.Advance(10.0);
    EXPECT_FALSE(Help::helpActive);
    EXPECT_FALSE(z.SmallShown());
}
