// The side-game's introduction after the monkey apocalypse: the egg, its hatching that starts the
// side-game, Cthulhu's panel, the animal summary with the sacrifice switch, what Cthulhu accepts,
// and the steps' buttons that do nothing out of turn.
#include <gtest/gtest.h>

#include <string>

#include "interface/StorySupport.h"
#include "persistence/SaveLoad.h"
#include "platform/System.h"
#include "simulation/Money.h"
#include "simulation/Stats.h"

using story_support::StoryZoo;

namespace {

// Plays a zoo to the end of the story and steps through the side-game's introduction on the game's
// clock, checking step flags, texts and panels after each press. The helpers build on each other:
// StoryEnded stops where the egg's routine starts, WaitForEgg runs on to the egg's text, and
// CthulhuPanelStep goes through the hatching to the open panel. Steps must be taken in order,
// since each OK press acts on the step that waits. The last two tests leave that path: a sale or
// new game at four points of it, and an OK with nothing to confirm.
const char* const kEgg =
    "It looks like RoboMonkey left some sort an egg behind. It's definitely not looking of this world. \n\nI wonder if "
    "we can take special care of it and see what it hatches into";

// The story ended; the egg's routine just started.
void StoryEnded(StoryZoo& z) {
    z.OpenRichZoo();
    z.BuyRobotMonkey();
    z.PlayAct1();
    z.PlayAct2();
    z.PlayAct3();
    // Act 3 can leave the lock held for up to about a second; the egg's times are counted from
    // when it is free.
    ASSERT_TRUE(z.RunUntil([] { return !Help::helpActive; }, 1.1));
    ASSERT_TRUE(z.game.Press(z.game.scene().bottomBar.improvementsButton));  // the chip's panel closed
    ASSERT_FALSE(UIManager::improvementsOpen);
}

// The story ended: the egg shows 13 s later.
void WaitForEgg(StoryZoo& z) {
    // The limit is the egg's 10 s wait plus its 3 s lead, with 0.1 s to spare.
    ASSERT_TRUE(z.RunUntil([&z] { return z.LargeShown() && z.LargeText() == kEgg; }, 13.1));
}

void EggShown(StoryZoo& z) {
    StoryEnded(z);
    WaitForEgg(z);
}

// The egg hatched and Cthulhu's panel opened from his button: the introduction explains the panel.
void CthulhuPanelStep(StoryZoo& z) {
    EggShown(z);
    ASSERT_TRUE(z.game.Press(z.story.cthulhuOK));
    // Covers the 5 s of hatching and the greeting 1 s after it; his bottom-bar button is there
    // only once the egg has hatched.
    z.game.Advance(6.1);
    ASSERT_TRUE(z.game.Press(z.game.scene().cthulhu.bottomButton));
    ASSERT_TRUE(z.help.cthulhuBool3);
}

}  // namespace

// Closing the panel with the back key counts as confirming the step, so the introduction moves on
// instead of being stuck behind a closed panel. It moves one step, to cthulhuBool4, while the OK
// press in the next test ends at cthulhuBool5.
TEST(CthulhuIntroduction, TheBackKeyAtCthulhusPanelClosesItAndDoesNotQuit) {
    StoryZoo z;
    CthulhuPanelStep(z);
    ASSERT_TRUE(z.game.scene().stats->cthulhuPanelOpen);
    z.game.PressBack();
    EXPECT_FALSE(platform::System::quitRequested) << "a panel was open";
    EXPECT_FALSE(z.game.scene().stats->cthulhuPanelOpen);
    EXPECT_TRUE(UIManager::animalSummaryOpen) << "the introduction went on to the animals";
    EXPECT_TRUE(z.help.cthulhuBool4);
    EXPECT_FALSE(z.game.scene().uiManager->backButtonBool);
    z.game.PressBack();
    EXPECT_FALSE(UIManager::animalSummaryOpen);
    EXPECT_FALSE(platform::System::quitRequested) << "the back key closed one panel at a time";
}

TEST(CthulhuIntroduction, TheEggHatchesIntoTheSideGameAndCthulhuShowsHisControls) {
    StoryZoo z;
    StoryEnded(z);
    Stats& stats = *z.game.scene().stats;
    const app::CthulhuView& side = z.game.scene().cthulhu;
    // The zero point for the egg's 13 s; nothing may advance the clock between StoryEnded and
    // here.
    const double ended = z.Now();
    // The egg: 10 s, then the lock and 3 s.
    ASSERT_TRUE(z.RunUntil([&z] { return z.LargeShown() && z.LargeText() == kEgg; }, 13.1));
    EXPECT_NEAR(z.Now() - ended, 13.0, 0.05);
    EXPECT_TRUE(z.story.cthulhuEgg->ActiveInHierarchy());
    EXPECT_TRUE(Help::helpActive);
    // The egg is confirmed through cthulhuOK, so the large box's own button stays off.
    EXPECT_FALSE(z.panel.largeBoxButton->interactable);
    EXPECT_TRUE(z.PanelShown());

    // The hatching; a second press (the Cthulhu panel's close, say) while it hatches does nothing.
    ASSERT_TRUE(z.game.Press(z.story.cthulhuOK));
    EXPECT_EQ(z.LargeText(), "Wait! I think it's already hatching!");
    EXPECT_FALSE(z.story.cthulhuOK->owner()->activeSelf());
    // The OK button is hidden by now, so its handler is called directly. The single "Cthulhu
    // Start" line expected below shows that the hatching did not run twice.
    z.help.CthulhuOKButtonClick();
    // Brackets the 5 s of hatching: still inactive at 4.95 s, active at 5.05 s.
    z.game.Advance(4.95);
    EXPECT_FALSE(stats.cthulhuActive);
    z.game.Advance(0.1);
    EXPECT_TRUE(stats.cthulhuActive) << "the egg hatched: the side-game runs";
    EXPECT_EQ(z.game.AnalyticsLinesWith("Cthulhu Start"), 1);
    EXPECT_FALSE(z.story.cthulhuEgg->activeSelf());
    EXPECT_TRUE(z.story.cthulhuImage->ActiveInHierarchy());
    EXPECT_EQ(z.LargeText(), "");
    EXPECT_TRUE(side.bottomButton->owner()->activeSelf());
    EXPECT_GT(side.bottomButton->owner()->SiblingIndex(), z.panel.panel->SiblingIndex())
        << "his button stands in front of the help panel, which reaches down over it";
    z.game.Advance(1.0);
    // rfind with position 0 can only match at the start, so this compares the beginning of the
    // text and leaves its remainder free.
    EXPECT_EQ(z.LargeText().rfind("<color=#098100ff>Hello Zoo Keepers! I am the mighty Cthulhu", 0), 0u);

    // His button on the bottom bar opens his panel, and the mascot's panel stands in front of it.
    ASSERT_TRUE(z.game.Press(side.bottomButton));
    EXPECT_TRUE(stats.cthulhuPanelOpen);
    EXPECT_EQ(z.LargeText().rfind("<color=#098100ff>This is the Cthulhu panel", 0), 0u);
    // Hidden while the step waits, so that the OK button is the way on; it must be back once the
    // step is done, which is checked after the next press.
    EXPECT_FALSE(side.panel.closeButton->owner()->activeSelf());
    EXPECT_GT(z.panel.panel->SiblingIndex(), side.panel.panel->SiblingIndex());
    EXPECT_TRUE(z.story.cthulhuOK->owner()->activeSelf());
    EXPECT_EQ(z.Face(), "several or none");

    // On to the animals: the Cthulhu panel closes, the animal summary opens, the switch follows.
    ASSERT_TRUE(z.game.Press(z.story.cthulhuOK));
    // Both delays below count from this press: the switch appears after 2 s, and the help panel
    // explaining it 1 s later, at 3 s.
    const double toAnimals = z.Now();
    EXPECT_FALSE(stats.cthulhuPanelOpen);
    EXPECT_TRUE(UIManager::animalSummaryOpen);
    EXPECT_TRUE(side.panel.closeButton->owner()->activeSelf());
    EXPECT_FALSE(z.PanelShown());
    // One press takes two steps: the OK closes his panel, and that close confirms the following
    // step in turn.
    EXPECT_TRUE(z.help.cthulhuBool5) << "the close of his panel went on to the next step";
    EXPECT_TRUE(Help::helpActive);
    ASSERT_TRUE(z.RunUntil([&] { return stats.sacrificeToggleObject->activeSelf(); }, 2.1));
    EXPECT_NEAR(z.Now() - toAnimals, 2.0, 0.02);
    EXPECT_TRUE(stats.weightSummarySliderObject->activeSelf());
    ASSERT_TRUE(z.RunUntil([&z] { return z.story.cthulhuHelpPanel->activeSelf(); }, 1.1));
    EXPECT_NEAR(z.Now() - toAnimals, 3.0, 0.02);
    EXPECT_EQ(z.story.cthulhuHelpText->text.rfind("The sacrifice button is a toggle", 0), 0u);
    EXPECT_TRUE(z.panel.faceNormal->activeSelf());

    // The switch pressed: what Cthulhu accepts, 2 s later; a second press meanwhile does nothing.
    ASSERT_TRUE(z.game.Press(side.sacrificeToggle));
    EXPECT_TRUE(Stats::sacrificeToggleOn);
    EXPECT_EQ(z.story.cthulhuHelpText->text, "");
    ASSERT_TRUE(z.game.Press(side.sacrificeToggle));
    // Just past the 2 s counted from the first press; had the second press restarted the wait or
    // skipped a step, the text or cthulhuBool6 would differ.
    z.game.Advance(2.05);
    EXPECT_EQ(z.story.cthulhuHelpText->text.rfind("For now, I can only accept small animals.", 0), 0u);
    EXPECT_TRUE(z.story.cthulhuOK2->owner()->activeSelf());
    EXPECT_TRUE(z.help.cthulhuBool6);

    // The last step has its own button, cthulhuOK2. It ends the introduction: the lock is freed,
    // the step flag cleared and the finished flag set.
    ASSERT_TRUE(z.game.Press(z.story.cthulhuOK2));
    EXPECT_FALSE(z.story.cthulhuHelpPanel->activeSelf());
    EXPECT_FALSE(Help::helpActive);
    EXPECT_TRUE(z.help.cthulhuTutorialFinished);
    EXPECT_FALSE(z.help.cthulhuBool6);
}

TEST(CthulhuIntroduction, ASaleOrANewGameBeforeTheHatchingEndsItButAHatchedOneGoesOn) {
    struct Case {
        const char* why;
        void (*playTo)(StoryZoo&);
        // Whether the egg has hatched when the close comes, which decides if the introduction
        // survives it.
        bool hatched;
    };
    // The points lie inside each stretch: 5 s into the egg's 10 s wait, the egg's text on show, 2
    // s into the 5 s of hatching, and after the greeting.
    const Case cases[] = {
        {"the egg's wait", [](StoryZoo& z) { z.game.Advance(5.0); }, false},
        {"the egg shown", WaitForEgg, false},
        {"the hatching",
         [](StoryZoo& z) {
             WaitForEgg(z);
             ASSERT_TRUE(z.game.Press(z.story.cthulhuOK));
             z.game.Advance(2.0);
         },
         false},
        {"hatched",
         [](StoryZoo& z) {
             WaitForEgg(z);
             ASSERT_TRUE(z.game.Press(z.story.cthulhuOK));
             z.game.Advance(6.1);
         },
         true},
    };
    for (bool newGame : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.why) + (newGame ? ", then a new game" : ", then a sale"));
            StoryZoo z;
            StoryEnded(z);
            c.playTo(z);
            // A failed ASSERT inside a helper or lambda leaves only that function, so the test has
            // to stop itself here.
            ASSERT_FALSE(::testing::Test::HasFatalFailure());
            if (newGame) {
                z.game.scene().saveLoad->Reset();
            } else {
                Money::cash = 1e30f;
                ASSERT_TRUE(z.game.SellZoo());
            }
            // Checked before the split below, so it holds for the hatched case as well.
            EXPECT_EQ(z.help.cthulhuPostMonkeyApocalypseStarted, !newGame) << "kept by a sale only";
            if (c.hatched) {
                EXPECT_TRUE(z.help.cthulhuBool2) << "the side-game's introduction goes on";
                continue;
            }
            for (const char* routine : {"Cthulhu1", "Cthulhu2"}) EXPECT_FALSE(z.help.IsRoutineRunning(routine));
            const Help& h = z.help;
            // A step flag left set would let a later OK press resume the introduction in the new
            // zoo.
            for (bool step : {h.cthulhuBool1, h.cthulhuBool2, h.cthulhuBool3, h.cthulhuBool4, h.cthulhuBool5,
                              h.cthulhuBool6})
                EXPECT_FALSE(step);
            EXPECT_FALSE(z.story.cthulhuEgg->activeSelf());
            EXPECT_FALSE(z.story.cthulhuImage->activeSelf());
            EXPECT_FALSE(z.story.cthulhuOK->owner()->activeSelf());
            ASSERT_TRUE(z.RunUntil([] { return !Help::helpActive; }, 1.1));
            z.ExpectIdlePanel();
            // Nothing of the introduction comes in the new zoo.
            z.game.Advance(30.0);
            EXPECT_FALSE(z.story.cthulhuEgg->ActiveInHierarchy());
            EXPECT_FALSE(z.game.scene().stats->cthulhuActive);
            EXPECT_FALSE(Help::helpActive);
        }
    }
}

// The handler is called directly, without playing the story. With cthulhuBool6 set the step
// belongs to cthulhuOK2, so this handler must leave the flag as it is and start no routine.
TEST(CthulhuIntroduction, ItsOKDoesNothingAtTheLastStepOrWhenNoStepWaits) {
    for (bool lastStep : {false, true}) {
        SCOPED_TRACE(lastStep ? "the last step" : "no step");
        StoryZoo z;
        z.OpenRichZoo();
        z.help.cthulhuBool6 = lastStep;
        z.help.CthulhuOKButtonClick();
        for (const char* routine : {"Cthulhu1", "Cthulhu2", "Cthulhu5", "Cthulhu6"})
            EXPECT_FALSE(z.help.IsRoutineRunning(routine)) << routine;
        EXPECT_EQ(z.help.cthulhuBool6, lastStep);
        EXPECT_FALSE(z.game.scene().stats->cthulhuActive);
        EXPECT_FALSE(Help::helpActive);
    }
}
