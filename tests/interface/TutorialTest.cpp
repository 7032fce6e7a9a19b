// The tutorial: the welcome question of a new game, the No that hands out every control at once,
// the Yes that walks the player through the dung beetles, the upgrade panel, selling and the
// closing pages (each page with the controls it shows), and a reloaded game resuming at the step
// it saved.
#include <gtest/gtest.h>

#include "interface/TutorialSupport.h"
#include "support/GameFixture.h"

using namespace tutorial_support;
using testing_support::FixtureOptions;
using testing_support::TempFolder;

// The fixture presses nothing, so every check here reads the state that building a new zoo leaves
// behind. The tests below count on this start: a control that was already out here could not show
// that No or a later page hands it out.
TEST(TutorialQuestion, ANewGameAsksWithTheControlsItHandsOutLaterLocked) {
    TutorialZoo z;
    EXPECT_TRUE(z.Shown(z.welcome().panel));
    EXPECT_TRUE(z.Shown(z.welcome().questionPage));
    EXPECT_EQ(z.welcome().question->text, kQuestion);
    EXPECT_TRUE(z.Shown(z.welcome().yesButton));
    EXPECT_TRUE(z.Shown(z.welcome().noButton));
    EXPECT_FALSE(z.Shown(z.welcome().firstPage));
    EXPECT_FALSE(z.Shown(z.welcome().firstButton));
    EXPECT_FALSE(z.GemsShown());
    EXPECT_FALSE(z.SmallBarShown());
    EXPECT_FALSE(z.LargeBarShown());
    EXPECT_FALSE(z.UpgradeUsable());
    // BottomBarLocked is not the negation of BottomBarUnlocked. Each wants all four buttons and
    // both the achievement and statistics objects in its own state, so a half-unlocked bar fails
    // both.
    EXPECT_TRUE(z.BottomBarLocked());
    EXPECT_FALSE(z.SpiderRowShown());
    EXPECT_FALSE(Help::tutorialDecisionClicked);
    EXPECT_FALSE(Help::helpActive);
}

// The two cases leave opposite things to undo. After No, all controls are out and the farewell has
// replaced the question and its answers; on the first page the lock is taken and the buy arrow
// shows.
TEST(TutorialQuestion, ANewGameInTheMiddleOfTheTutorialAsksAgainOnScreen) {
    struct Case {
        const char* why;
        Step step;
    };
    for (const Case& c : {Case{"after No", Step::Skipped}, Case{"on the first page", Step::BuyingBeetles}}) {
        SCOPED_TRACE(c.why);
        TutorialZoo z;
        z.PlayTo(c.step);
        // Six seconds cover the slower case: after No the farewell stays for 5 s and then needs
        // about half a second to slide out, while Yes starts the slide at once.
        z.game.Advance(6.0);  // the welcome panel has slid away
        ASSERT_FALSE(z.welcome().panel->activeSelf());
        z.game.scene().saveLoad->Reset();
        z.game.Advance(0.3);
        EXPECT_TRUE(z.Shown(z.welcome().panel));
        EXPECT_FALSE(z.game.scene().uiManager->welcomePanel->GetBool("slideFromBottomIsHidden")) << "on screen";
        EXPECT_EQ(z.welcome().question->text, kQuestion);
        EXPECT_TRUE(z.Shown(z.welcome().yesButton));
        EXPECT_TRUE(z.Shown(z.welcome().noButton));
        EXPECT_FALSE(z.GemsShown());
        EXPECT_FALSE(z.UpgradeUsable());
        EXPECT_TRUE(z.BottomBarLocked());
        for (const platform::ScreenObject* arrow : {z.arrows().buy, z.arrows().upgrade, z.arrows().birthRate})
            EXPECT_FALSE(arrow->activeSelf());
        // With the 0.3 s above, 1.3 s have passed since the reset. That is longer than the 1 s
        // between Yes and the first page, so a page started without an answer would have taken the
        // lock and shown its box by now.
        z.game.Advance(1.0);
        EXPECT_FALSE(Help::helpActive);
        EXPECT_FALSE(z.TutorialBoxShown());
    }
}

TEST(TutorialNo, EveryControlAtOnceAndTheFarewellForFiveSeconds) {
    struct Case {
        const char* why;
        bool largeBarEarned;
    };
    for (const Case& c : {Case{"the small bar", false}, Case{"the large bar the zoo earned", true}}) {
        SCOPED_TRACE(c.why);
        TutorialZoo z;
        // The flag has to be set before No is pressed, because that press picks which of the two
        // bars to show. Exactly one of them may appear.
        SaveLoad::bottomPanelLargeActive = c.largeBarEarned;
        ASSERT_TRUE(z.game.PressPlay());
        EXPECT_TRUE(z.GemsShown());
        EXPECT_EQ(z.SmallBarShown(), !c.largeBarEarned);
        EXPECT_EQ(z.LargeBarShown(), c.largeBarEarned);
        EXPECT_TRUE(z.UpgradeUsable());
        EXPECT_TRUE(z.BottomBarUnlocked());
        EXPECT_TRUE(z.SpiderRowShown());
        EXPECT_FALSE(Help::tutorialEnable);
        EXPECT_TRUE(Help::tutorialDecisionClicked);
        EXPECT_TRUE(z.help.tutorialSkipped && z.help.TutorialCompleted && z.help.Tutorial1Complete &&
                    z.help.Tutorial2Complete && z.help.Tutorial3Complete);
        // The farewell replaces the question; the answers are gone.
        EXPECT_EQ(z.welcome().question->text, kFarewell);
        EXPECT_FALSE(z.Shown(z.welcome().yesButton));
        EXPECT_FALSE(z.Shown(z.welcome().noButton));
        // The three steps bracket the farewell: at 4.9 s the panel is still in, at 5.1 s its
        // slide-out has begun, and at 5.7 s the object itself is switched off.
        z.game.Advance(4.9);
        EXPECT_FALSE(z.game.scene().uiManager->welcomePanel->GetBool("slideFromBottomIsHidden"));
        z.game.Advance(0.2);
        EXPECT_TRUE(z.game.scene().uiManager->welcomePanel->GetBool("slideFromBottomIsHidden"));
        z.game.Advance(0.6);
        EXPECT_FALSE(z.welcome().panel->activeSelf());
        // No page of the tutorial, and the lock never taken.
        EXPECT_FALSE(Help::helpActive);
        EXPECT_FALSE(z.TutorialBoxShown());
        EXPECT_FALSE(z.PanelShown());
    }
}

// This is one continuous play-through, so each block starts from the time and state the one before
// it left. Changing one Advance shifts the margins of the checks that follow it.
TEST(TutorialYes, ThePagesInOrderWithTheControlsEachShows) {
    TutorialZoo z;
    ASSERT_TRUE(z.game.PressTutorialYes());
    EXPECT_TRUE(Help::tutorialEnable);
    EXPECT_TRUE(Help::tutorialDecisionClicked);
    EXPECT_TRUE(z.game.scene().uiManager->welcomePanel->GetBool("slideFromBottomIsHidden"));
    EXPECT_TRUE(UIManager::animalSummaryOpen);
    z.game.Advance(0.9);
    EXPECT_FALSE(z.TutorialBoxShown()) << "the first page comes 1 s after Yes";
    z.game.Advance(0.2);

    // The first page: buy 20 beetles.
    EXPECT_TRUE(z.PanelShown());
    EXPECT_TRUE(Help::helpActive);
    EXPECT_TRUE(z.TutorialBoxShown());
    EXPECT_EQ(z.TutorialText(), kBuyBeetles);
    EXPECT_TRUE(z.Shown(z.arrows().buy));
    EXPECT_FALSE(z.UpgradeUsable());
    z.BuyBeetlesUpTo(19);
    // Two seconds span several of the 0.5-s count checks, so the page stays because of the count
    // and not because no check has run yet.
    z.game.Advance(2.0);
    EXPECT_EQ(z.TutorialText(), kBuyBeetles) << "19 beetles are not enough";
    z.BuyBeetlesUpTo(20);
    // The moment of purchase can fall anywhere between two checks, so the test runs until the text
    // changes. That also makes the change the zero point for the 7.9 s and 0.2 s below, which
    // bracket the 8 s of this page.
    ASSERT_TRUE(z.RunUntil([&] { return z.TutorialText() == kMating; }, 0.5)) << "the next 0.5-s check";

    // The beetles mate; the upgrade button becomes usable.
    EXPECT_FALSE(z.Shown(z.arrows().buy));
    EXPECT_TRUE(z.UpgradeUsable());
    z.game.Advance(7.9);
    EXPECT_EQ(z.TutorialText(), kMating);
    z.game.Advance(0.2);

    // The way to the upgrade panel.
    EXPECT_EQ(z.TutorialText(), kVisitUpgrades);
    EXPECT_TRUE(z.Shown(z.arrows().upgrade));
    z.game.Advance(3.0);
    EXPECT_EQ(z.TutorialText(), kVisitUpgrades) << "the page waits for the upgrade button";
    ASSERT_TRUE(z.game.Press(z.game.rowView(0).upgrade));
    ASSERT_TRUE(z.RunUntil([&] { return z.TutorialText() == kUpgradePanel; }, 0.5));
    EXPECT_FALSE(z.Shown(z.arrows().upgrade));
    EXPECT_TRUE(z.Shown(z.arrows().birthRate));
    EXPECT_TRUE(z.help.Tutorial1Complete);
    EXPECT_FALSE(z.help.Tutorial2Complete);
    // Sibling indexes start at 0, so the last child of the root has the number of children minus
    // one. The last sibling is drawn on top of the others.
    EXPECT_EQ(z.panel.panel->SiblingIndex(), static_cast<int>(z.game.engine().root().children().size()) - 1)
        << "the help panel comes in front of the upgrade panel";
    // The cash is topped up so that the birth-rate upgrade can be paid for whatever the beetles
    // have cost.
    Money::cash = 1000.0f;
    ASSERT_TRUE(z.game.Press(z.game.scene().upgradePanel.birthRate.buy));
    EXPECT_FALSE(z.Shown(z.arrows().birthRate)) << "the first birth-rate upgrade hides its arrow";
    // Closing the panel does not cut the upgrade page short, but it must happen before the page
    // ends: the selling pages wait for a closed panel, and the 3-s pause measured below would
    // otherwise start late.
    ASSERT_TRUE(z.game.Press(z.game.scene().upgradePanel.closeButton));
    z.game.Advance(7.9);
    EXPECT_FALSE(z.help.Tutorial2Complete) << "the upgrade page shows for 8 s";
    z.game.Advance(0.2);

    // Part 1 ends: the panel slides out, the lock stays taken; 3 s later the selling pages.
    EXPECT_TRUE(z.help.Tutorial2Complete);
    EXPECT_FALSE(z.TutorialBoxShown());
    EXPECT_FALSE(z.PanelShown());
    EXPECT_TRUE(Help::helpActive);
    // The 8 s ran out about 0.1 s before the checks above, so this step ends roughly 2.9 s into
    // the 3-s pause and the next one roughly 3.1 s into it.
    z.game.Advance(2.8);
    EXPECT_FALSE(z.TutorialBoxShown());
    z.game.Advance(0.2);
    EXPECT_TRUE(z.TutorialBoxShown());
    EXPECT_TRUE(z.PanelShown());
    EXPECT_EQ(z.TutorialText(), kSelling);
    EXPECT_FALSE(z.SpiderRowShown());
    ASSERT_TRUE(z.game.Press(z.panel.tutorialOK1));
    EXPECT_EQ(z.TutorialText(), kSellPrice);
    EXPECT_FALSE(z.Shown(z.panel.tutorialOK1));
    // The second OK ends part 2 of the pages: it brings out the spider row, sets Tutorial3Complete
    // and gives the lock back. Gems, multiplier bar and bottom bar stay withheld until the closing
    // message.
    ASSERT_TRUE(z.game.Press(z.panel.tutorialOK2));
    EXPECT_FALSE(z.Shown(z.panel.tutorialOK2));
    EXPECT_TRUE(z.SpiderRowShown());
    EXPECT_TRUE(z.help.Tutorial3Complete);
    EXPECT_FALSE(Help::helpActive);
    EXPECT_FALSE(z.TutorialBoxShown());
    EXPECT_FALSE(z.GemsShown());
    EXPECT_FALSE(z.SmallBarShown());
    EXPECT_TRUE(z.BottomBarLocked());

    // The spiders: 15 s after their enclosure, once four of them live there, the closing message.
    z.UnlockSpiders(3);
    // Thirty seconds are twice the 15-s wait, so only the count of spiders can still hold the
    // message back.
    z.game.Advance(30.0);
    EXPECT_FALSE(z.TutorialBoxShown()) << "three spiders are not enough";
    z.game.SetCount(1, 4);
    // The spider count is looked at once a second, and the lock is taken as soon as it suffices, 2
    // s before the box appears. No other message can slip in between.
    z.game.Advance(1.0);
    EXPECT_TRUE(Help::helpActive);
    z.game.Advance(2.1);
    EXPECT_TRUE(z.TutorialBoxShown());
    EXPECT_EQ(z.TutorialText(), kOtherControls);
    EXPECT_FALSE(z.GemsShown());
    // The message can have appeared up to about 1 s before the check above, depending on where the
    // 1-s check fell. Five more seconds are therefore enough for the controls that follow it,
    // while the line before shows they do not come with the text.
    z.game.Advance(5.0);
    EXPECT_TRUE(z.GemsShown());
    EXPECT_TRUE(z.SmallBarShown());
    EXPECT_FALSE(z.LargeBarShown());
    EXPECT_TRUE(z.BottomBarUnlocked());

    // The three closing pages.
    ASSERT_TRUE(z.game.Press(z.panel.tutorialEnd2));
    EXPECT_EQ(z.TutorialText(), kIdleTime);
    ASSERT_TRUE(z.game.Press(z.panel.tutorialEnd3));
    EXPECT_EQ(z.TutorialText(), kMainGoal);
    EXPECT_TRUE(Help::helpActive);
    EXPECT_FALSE(z.help.TutorialCompleted);
    ASSERT_TRUE(z.game.Press(z.panel.tutorialEnd4));
    EXPECT_FALSE(z.TutorialBoxShown());
    EXPECT_FALSE(z.PanelShown());
    EXPECT_FALSE(Help::helpActive);
    EXPECT_TRUE(z.help.TutorialCompleted);
    // activeSelf reads each button's own flag. Shown would also be false merely because a parent
    // is hidden, and would miss a button left switched on for the next time the box opens.
    for (const platform::Button* ok : {z.panel.tutorialOK1, z.panel.tutorialOK2, z.panel.tutorialEnd2,
                                       z.panel.tutorialEnd3, z.panel.tutorialEnd4})
        EXPECT_FALSE(ok->owner()->activeSelf());
}

TEST(TutorialYes, BeetlesAlreadyThereOrAnEarlyUpgradePressMoveOnAtOnce) {
    {
        SCOPED_TRACE("20 beetles before the count check");
        TutorialZoo z;
        z.game.SetCount(0, 20);
        ASSERT_TRUE(z.game.PressTutorialYes());
        // The first page comes after 1 s, so only 0.05 s remain for the text to change. The count
        // must be checked as the page opens, not after a first 0.5-s wait.
        z.game.Advance(1.05);
        EXPECT_EQ(z.TutorialText(), kMating);
    }
    {
        SCOPED_TRACE("the upgrade button pressed before the request page");
        TutorialZoo z;
        z.PlayTo(Step::BuyingBeetles);
        z.BuyBeetlesUpTo(20);
        ASSERT_TRUE(z.RunUntil([&] { return z.TutorialText() == kMating; }, 0.5));
        z.game.Advance(1.0);
        ASSERT_TRUE(z.game.Press(z.game.rowView(0).upgrade));
        // Together with the 1.0 s above this makes 8.05 s since the mating page appeared. The
        // early press does not shorten that page; it only skips the one asking for the upgrade
        // button.
        z.game.Advance(7.05);
        EXPECT_EQ(z.TutorialText(), kUpgradePanel);
        EXPECT_FALSE(z.Shown(z.arrows().upgrade));
        EXPECT_TRUE(z.Shown(z.arrows().birthRate));
    }
}

TEST(TutorialYes, TheSellingPagesWaitForTheUpgradePanelToClose) {
    TutorialZoo z;
    z.PlayTo(Step::BuyingBeetles);
    z.BuyBeetlesUpTo(20);
    // Up to 0.5 s for the count check plus 8 s of the mating page make 8.5 s at most. The same sum
    // holds after the upgrade press below: up to 0.5 s to notice it, then 8 s of the upgrade page.
    z.game.Advance(8.6);
    ASSERT_TRUE(z.game.Press(z.game.rowView(0).upgrade));
    z.game.Advance(8.6);
    ASSERT_TRUE(z.help.Tutorial2Complete);
    z.game.Advance(20.0);
    EXPECT_FALSE(z.TutorialBoxShown()) << "the upgrade panel is still open";
    ASSERT_TRUE(z.game.Press(z.game.scene().upgradePanel.closeButton));
    z.game.Advance(2.9);
    EXPECT_FALSE(z.TutorialBoxShown()) << "3 s after the panel closed";
    // The limit counts from 2.9 s after the close: 2.9 + 1.2 = 4.1 s, just above the longest wait
    // of 1 s + 3 s.
    ASSERT_TRUE(z.RunUntil([&] { return z.TutorialBoxShown(); }, 1.2)) << "the next 1-s check, then 3 s";
    EXPECT_EQ(z.TutorialText(), kSelling);
}

TEST(TutorialEnd, TheClosingMessageWaitsForTheLockAndComesOnlyWithTheTutorial) {
    {
        SCOPED_TRACE("another message holds the lock");
        TutorialZoo z;
        z.PlayTo(Step::WaitingForSpiders);
        z.UnlockSpiders(4);
        // Stopping at 14 s puts the lock in place before the 15-s wait is over, so the message
        // meets a taken lock at its first chance.
        z.game.Advance(14.0);  // the spider line is over
        Help::helpActive = true;
        z.game.Advance(20.0);
        EXPECT_FALSE(z.TutorialBoxShown());
        Help::helpActive = false;
        z.game.Advance(3.1);
        EXPECT_EQ(z.TutorialText(), kOtherControls);
    }
    struct Case {
        const char* why;
        // The cases return void because the ASSERT macros can be used only in functions that do,
        // and they capture nothing because only such a lambda converts to a plain function
        // pointer.
        void (*before)(TutorialZoo&);
    };
    const Case cases[] = {
        {"the No path", [](TutorialZoo& z) { z.PlayTo(Step::Skipped); }},
        {"after the first zoo sale",
         [](TutorialZoo& z) {
             z.PlayTo(Step::Completed);
             Money::cash = 1e9f;
             ASSERT_TRUE(z.game.SellZoo());
             z.game.Advance(2.0);
             // The tutorial flag is still on after the sale, so something other than this flag
             // must keep the message away in this case.
             ASSERT_TRUE(Help::tutorialEnable);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TutorialZoo z;
        c.before(z);
        z.UnlockSpiders(10);
        // With ten spiders the longest regular wait would be 15 + 1 + 2 = 18 s, so 40 s leave
        // ample room for a message that should not come. The routine check below also rules out
        // one that is still waiting.
        z.game.Advance(40.0);
        EXPECT_FALSE(z.help.IsRoutineRunning("TutorialEnd"));
        EXPECT_NE(z.TutorialText(), kOtherControls);
        EXPECT_FALSE(z.TutorialBoxShown());
    }
}

TEST(TutorialResume, AReloadedGameGoesOnAtTheStepItSaved) {
    struct Case {
        const char* why;
        Step step;
        bool welcomeAgain, bottomBarLocked;
    };
    // The controls stand as the scene starts them unless the load hides them again (the
    // question) or hands them out (a skipped tutorial or one past its selling pages).
    const Case cases[] = {
        {"buying the beetles: the question again", Step::BuyingBeetles, true, true},
        {"the selling pages", Step::SellingPages, false, true},
        {"waiting for the spiders", Step::WaitingForSpiders, false, true},
        {"completed", Step::Completed, false, false},
        {"skipped", Step::Skipped, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The folder outlives both games, and the inner braces destroy the first zoo before the
        // second is built. Much of the state is static, such as the cash and the Help flags, so
        // the two must not exist at once.
        TempFolder dir;
        {
            TutorialZoo z(FixtureOptions{.dataDir = dir.path()});
            z.PlayTo(c.step);
            z.game.Quit();
        }
        TutorialZoo z(FixtureOptions{.dataDir = dir.path()});
        EXPECT_EQ(z.Shown(z.welcome().panel), c.welcomeAgain);
        if (c.welcomeAgain) {
            EXPECT_EQ(z.welcome().question->text, kQuestion);
            EXPECT_TRUE(z.Shown(z.welcome().yesButton));
        }
        // These controls do not simply return as they were. A game left at the selling pages had
        // no gems or small bar yet, but has both after the load, while its bottom bar is still
        // locked.
        EXPECT_EQ(z.GemsShown(), !c.welcomeAgain);
        EXPECT_EQ(z.SmallBarShown(), !c.welcomeAgain);
        EXPECT_FALSE(z.LargeBarShown());
        EXPECT_EQ(z.UpgradeUsable(), !c.welcomeAgain);
        EXPECT_TRUE(z.SpiderRowShown()) << "a load shows the owned panels and the next one";
        EXPECT_EQ(z.BottomBarLocked(), c.bottomBarLocked);
        EXPECT_EQ(z.BottomBarUnlocked(), !c.bottomBarLocked);
        EXPECT_FALSE(z.TutorialBoxShown());
    }
}

TEST(TutorialResume, TheSellingPagesComeBackWithTheLockHeld) {
    TempFolder dir;
    {
        TutorialZoo z(FixtureOptions{.dataDir = dir.path()});
        // PlayTo returns here as soon as Tutorial2Complete is set, during the 3-s pause, so the
        // game is saved before the first selling page has appeared.
        z.PlayTo(Step::SellingPages);
        z.game.Quit();
    }
    TutorialZoo z(FixtureOptions{.dataDir = dir.path()});
    EXPECT_TRUE(Help::helpActive) << "no other message takes the panel from the resumed page";
    ASSERT_TRUE(z.RunUntil([&] { return z.TutorialBoxShown(); }, 4.0));
    EXPECT_EQ(z.TutorialText(), kSelling);
    ASSERT_TRUE(z.game.Press(z.panel.tutorialOK1));
    ASSERT_TRUE(z.game.Press(z.panel.tutorialOK2));
    EXPECT_FALSE(Help::helpActive);
    EXPECT_TRUE(z.help.Tutorial3Complete);
}

TEST(TutorialResume, TheClosingMessageComesFromItsFifteenSecondWait) {
    TempFolder dir;
    {
        TutorialZoo z(FixtureOptions{.dataDir = dir.path()});
        z.PlayTo(Step::WaitingForSpiders);
        z.UnlockSpiders(4);
        z.game.Advance(5.0);
        z.game.Quit();
    }
    TutorialZoo z(FixtureOptions{.dataDir = dir.path()});
    const double t0 = z.Now();
    ASSERT_TRUE(z.RunUntil([&] { return z.TutorialBoxShown(); }, 25.0));
    // The 5 s played before quitting do not count. Had the wait gone on from there, the box could
    // come after 10 + 1 + 2 = 13 s; a full new wait puts it near 18 s, and the bound of 16 tells
    // the two apart.
    EXPECT_GE(z.Now() - t0, 16.0);  // 15 s, the first 1-s check, then 2 s
    EXPECT_EQ(z.TutorialText(), kOtherControls);
    z.game.Advance(5.1);
    EXPECT_TRUE(z.BottomBarUnlocked());
    EXPECT_TRUE(z.Shown(z.panel.tutorialEnd2));
}

TEST(TutorialResume, ALoadWithTheLargeBarShowsItInsteadOfTheSmallOne) {
    TempFolder dir;
    {
        TutorialZoo z(FixtureOptions{.dataDir = dir.path()});
        // The tutorial has to be completed first: a game saved while buying the beetles would
        // reload to the question, which hides both bars.
        z.PlayTo(Step::Completed);
        z.game.UseLargeMultiplierBar();
        z.game.Quit();
    }
    TutorialZoo z(FixtureOptions{.dataDir = dir.path()});
    EXPECT_TRUE(z.LargeBarShown());
    EXPECT_FALSE(z.SmallBarShown());
}
