// The mascot's message lock and help panel: a message waits for the lock with its polls and then
// its lead time, the large and the small box with their frames and faces, a prompt that keeps the
// lock, and the forced close of a new game and a zoo sale.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "interface/UIManager.h"
#include "persistence/SaveLoad.h"
#include "simulation/Build.h"
#include "simulation/ItemManager.h"
#include "simulation/Money.h"
#include "support/GameFixture.h"
#include "interface/MascotSupport.h"

using mascot_support::MascotZoo;

namespace {

const char* const kGemsTip =
    "There are several ways to earn gems. The easiest are from the trading post. But occasionally you may get "
    "some as a gift";
const char* const kDrinkPrompt = "I'm looking to add a new drink for our drink stalls. Which is your favorite?";

// A zoo of five species whose one comment left is the gems tip (more than four species owned).
void GemsTipLeft(MascotZoo& z) {
    ASSERT_TRUE(z.game.GrowZoo(5));
    MascotZoo::OnlyRowLeft(35);
}

// The drink stalls' prompt is the one row left (more than three drink stalls).
void DrinkPromptLeft(MascotZoo& z) {
    MascotZoo::OnlyRowLeft(3);
    z.help.build[1]->count = 4;
}

const char* const kBeaverStory =
    "A guest got a nice scare today when he approached the beaver enclosure and one of our beavers slapped its tail "
    "down. It sounded like a gun shot!";

// The beaver story is the one row left, not due yet; the clock has started the rules (the lock was
// free then), and they found nothing to show. Returns when they did.
double RulesWaitingForTheBeavers(MascotZoo& z) {
    EXPECT_TRUE(z.game.PressPlay());
    MascotZoo::OnlyRowLeft(2);
    MascotZoo::PauseOver();
    EXPECT_TRUE(z.RunUntil([&] { return z.RulesRunning(); }, 11.0));
    return z.Now();
}

}  // namespace

TEST(HelpLock, AWaitingCommentPollsEveryTwoSecondsThenWaitsItsLeadTime) {
    MascotZoo z;
    const double t0 = RulesWaitingForTheBeavers(z);
    Help::helpActive = true;   // another message takes the panel
    z.game.row(9).count = 21;  // more than 20 beavers: due at the rules' next test, t0 + 20
    z.game.Advance(24.5);
    EXPECT_FALSE(z.LargeShown());
    z.help.HelpActiveFalse();  // the other message ends at t0 + 24.5, after the poll at t0 + 24
    z.game.Advance(1.4);
    EXPECT_FALSE(Help::helpActive) << "nothing takes the lock between two polls";
    z.game.Advance(0.2);  // the poll at t0 + 26 takes it
    EXPECT_TRUE(Help::helpActive);
    EXPECT_FALSE(z.LargeShown());
    z.game.Advance(0.8);
    EXPECT_FALSE(z.LargeShown()) << "the lead time is 1 s";
    ASSERT_TRUE(z.RunUntilShown(0.3));
    EXPECT_NEAR(z.Now() - t0, 27.0, 0.1);
    EXPECT_EQ(z.LargeText(), kBeaverStory);
    EXPECT_TRUE(z.PanelShown());
}

TEST(HelpLock, AChosenCommentShowsLaterEvenIfItsConditionNoLongerHolds) {
    MascotZoo z;
    RulesWaitingForTheBeavers(z);
    Help::helpActive = true;
    z.game.row(9).count = 21;
    z.game.Advance(21.0);  // chosen at t0 + 20, waiting for the lock
    z.game.row(9).count = 0;
    z.game.Advance(60.0);
    EXPECT_FALSE(z.LargeShown());
    z.help.HelpActiveFalse();
    ASSERT_TRUE(z.RunUntilShown(3.1));
    EXPECT_EQ(z.LargeText(), kBeaverStory);
}

TEST(HelpLock, FreeingALockNobodyHoldsChangesNothing) {
    MascotZoo z;
    z.game.Advance(2.0);
    z.help.HelpActiveFalse();
    EXPECT_FALSE(Help::helpActive);
    z.ExpectIdlePanel();
    EXPECT_FALSE(z.panel.panel->activeSelf());
}

TEST(HelpPanel, EachMessageShowsItsBoxInItsFrameWithItsFace) {
    struct Case {
        const char* why;
        int row;
        std::function<void(MascotZoo&)> setUp;
        bool small;
        const char* face;
        const char* text;
    };
    const Case cases[] = {
        {"large box, normal face", 35, [](MascotZoo& z) { GemsTipLeft(z); }, false, "normal", kGemsTip},
        {"small box, happy face", 14,
         [](MascotZoo& z) {
             ASSERT_TRUE(z.game.PressPlay());
             z.game.row(0).count = 0;
             Money::cash = 200000.0f;
         },
         true, "happy", "We've been hard at work here. Our zoo value is already $200,000"},
        {"small box, frustrated face", 24,
         [](MascotZoo& z) {
             ASSERT_TRUE(z.game.GrowZoo(8));
             z.game.row(0).StopMyMethod();
             z.game.row(0).animalsDead = 12345;
         },
         true, "frustrated", "It's a sad fact, but so far we've had 12,345 Dung Beetles die"},
        {"large box, happy face: the llama was picked", 6,
         [](MascotZoo& z) {
             ASSERT_TRUE(z.game.PressPlay());
             z.help.build[7]->count = 6;
             Help::llamaPicked = true;
         },
         false, "happy",
         "Today I witnessed a little girl get beyond excited when she found out there were llamas in our petting "
         "zoo"},
        {"large box, frustrated face: no llama", 6,
         [](MascotZoo& z) {
             ASSERT_TRUE(z.game.PressPlay());
             z.help.build[7]->count = 6;
             Help::llamaPicked = false;
         },
         false, "frustrated",
         "I heard a girl asking her mom why there were no llamas in our petting zoo. She began to cry."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        MascotZoo z;
        c.setUp(z);
        MascotZoo::OnlyRowLeft(c.row);
        MascotZoo::PauseOver();
        ASSERT_TRUE(z.RunUntilShown(12.0));
        EXPECT_TRUE(z.PanelShown());
        EXPECT_EQ(z.SmallShown(), c.small);
        EXPECT_EQ(z.LargeShown(), !c.small);
        EXPECT_EQ(z.panel.largeFrame->activeSelf(), !c.small);
        EXPECT_EQ(z.panel.smallFrame->activeSelf(), c.small);
        EXPECT_EQ(c.small ? z.SmallText() : z.LargeText(), c.text);
        EXPECT_EQ(z.Face(), c.face);
        EXPECT_TRUE(*MascotZoo::Row(c.row).flag);
        EXPECT_TRUE(Help::helpActive);

        ASSERT_TRUE(z.RunUntil([] { return !Help::helpActive; }, 10.0));
        EXPECT_FALSE(z.PanelShown());
        z.ExpectIdlePanel();
    }
}

TEST(HelpPanel, APromptKeepsTheLockAndThePanelUntilItIsAnswered) {
    MascotZoo z;
    ASSERT_TRUE(z.game.GrowZoo(5));
    DrinkPromptLeft(z);
    Help::comment52Shown = false;  // the gems tip is due as well
    MascotZoo::PauseOver();
    ASSERT_TRUE(z.RunUntilShown(12.0));
    EXPECT_EQ(z.LargeText(), kDrinkPrompt);

    z.game.Advance(30.0 * 60.0);
    EXPECT_TRUE(Help::helpActive);
    EXPECT_TRUE(z.PanelShown());
    EXPECT_EQ(z.LargeText(), kDrinkPrompt);
    EXPECT_FALSE(Help::comment52Shown) << "no other comment while the prompt waits";
    EXPECT_FALSE(Help::comment34Shown) << "the answer sets the prompt's flag";
    EXPECT_FALSE(z.game.Press(z.panel.largeBoxButton)) << "the large box's button waits for the answer";
    for (platform::Button* answer : {z.panel.drinkPink, z.panel.drinkGreen, z.panel.drinkOrange}) {
        EXPECT_TRUE(answer->owner()->ActiveInHierarchy());
        EXPECT_TRUE(answer->interactable);
    }
    for (platform::Button* other : {z.panel.goat, z.panel.llama, z.panel.fox, z.panel.commercialMonkey})
        EXPECT_FALSE(other->owner()->ActiveInHierarchy());
}

TEST(HelpPanel, ANewGameOrAZooSaleFreesTheLockOneSecondAfterThePanelSlidesOut) {
    struct Case {
        const char* why;
        std::function<void(MascotZoo&)> message;  // what holds the lock when the close comes
        std::function<void(MascotZoo&)> close;
    };
    auto newGame = [](MascotZoo& z) { z.game.scene().saveLoad->Reset(); };
    auto sale = [](MascotZoo& z) { ASSERT_TRUE(z.game.SellZoo()); };
    auto prompt = [](MascotZoo& z) {
        ASSERT_TRUE(z.game.GrowZoo(2));
        DrinkPromptLeft(z);
    };
    auto settingsGift = [](MascotZoo& z) {
        ASSERT_TRUE(z.game.GrowZoo(6));
        MascotZoo::OnlyRowLeft(9);
    };
    auto smallHappy = [](MascotZoo& z) {
        ASSERT_TRUE(z.game.GrowZoo(2));
        MascotZoo::OnlyRowLeft(14);
    };
    const Case cases[] = {
        {"a new game while the drink prompt waits", prompt, newGame},
        {"a zoo sale while the drink prompt waits", prompt, sale},
        {"a new game while the settings-gift line shows", settingsGift, newGame},
        {"a zoo sale while a small-box message with a face shows", smallHappy, sale},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        MascotZoo z;
        c.message(z);
        MascotZoo::PauseOver();
        ASSERT_TRUE(z.RunUntilShown(12.0));
        z.game.Advance(0.5);
        ASSERT_TRUE(Help::helpActive);

        c.close(z);
        const platform::DateTime closedAt = platform::DateTime::Now();
        EXPECT_TRUE(z.panel.animator->GetBool("HelpIsHidden")) << "the panel slides out at once";
        EXPECT_FALSE(z.help.settingsGiftBool) << "the settings no longer offer the gift";
        EXPECT_EQ(Help::nextCommentTime, closedAt);
        EXPECT_FALSE(z.RulesRunning());
        z.game.Advance(0.9);
        EXPECT_TRUE(Help::helpActive) << "freed 1 s after the slide-out starts";

        z.game.Advance(0.2);
        EXPECT_FALSE(Help::helpActive);
        z.ExpectIdlePanel();
        EXPECT_FALSE(z.panel.panel->activeSelf());
        for (platform::Button* answer : {z.panel.drinkPink, z.panel.drinkGreen, z.panel.drinkOrange})
            EXPECT_FALSE(answer->owner()->activeSelf());
        EXPECT_TRUE(z.ClockRunning()) << "the comment clock runs again";
    }
}

TEST(HelpPanel, TheHelpBoxesCloseControlFreesTheLock) {
    MascotZoo z;
    z.game.Advance(2.0);
    // As the open-zoo help does: the lock taken, its box in the panel slid in.
    Help::helpActive = true;
    z.panel.openZooBox.box->SetActive(true);
    z.game.scene().uiManager->panelIsHiddenFalse12();
    z.game.Frames(1);
    ASSERT_TRUE(z.game.Press(z.panel.openZooBoxClose));
    EXPECT_FALSE(Help::helpActive);
    EXPECT_FALSE(z.panel.openZooBox.box->activeSelf());
    EXPECT_TRUE(z.panel.animator->GetBool("HelpIsHidden"));
    z.game.Advance(0.6);
    EXPECT_FALSE(z.panel.panel->activeSelf());
}
