// The mascot's timed comments: the clock's six-minute pause on the local clock, the rules that
// keep testing while nothing is due, the comments switch, rows of the rules table with their
// conditions and texts, the settings gift, and the shown-once flags through a save and a load.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "achievements/Achievements.h"
#include "interface/AnimalToolTips.h"
#include "interface/UIManager.h"
#include "persistence/SaveLoad.h"
#include "progression/Boosts.h"
#include "progression/RareAnimals.h"
#include "simulation/Build.h"
#include "simulation/ItemManager.h"
#include "support/GameFixture.h"
#include "interface/MascotSupport.h"

using mascot_support::MascotZoo;
using testing_support::FixtureOptions;
using testing_support::TempFolder;

namespace {

// These texts are compared whole with what the box shows, so a change of wording in the game, even
// of one character, has to be repeated here.
const char* const kGemsTip =
    "There are several ways to earn gems. The easiest are from the trading post. But occasionally you may get "
    "some as a gift";
const char* const kTooltipTip =
    "Have you tried tapping an animal in the animal summary panel? You can see specific stats for each one";
// The text of row 2. The tests make it due by setting the count in animal row 9 to 21.
const char* const kBeaverStory =
    "A guest got a nice scare today when he approached the beaver enclosure and one of our beavers slapped its tail "
    "down. It sounded like a gun shot!";

// Eight species; the gems tip and the tooltip tip are the two rows left, in that order.
void TwoTipsLeft(MascotZoo& z) {
    // A failed ASSERT leaves only this helper, not the test that called it, so a zoo that failed
    // to grow also brings failures further down in the test.
    ASSERT_TRUE(z.game.GrowZoo(8));
    MascotZoo::OnlyRowLeft(35);
    // Has to follow OnlyRowLeft, which leaves row 35 alone open. Clearing this flag afterwards
    // opens the tooltip tip as the second row.
    Help::comment63Shown = false;
}

// The gems tip shows and ends; returns the time it ended (the pause starts there).
double FirstTipShownAndEnded(MascotZoo& z) {
    // Ends the pause at once, so the 12 seconds below need to cover just the wait for the next 10
    // s poll and the 1 s lead before the text.
    MascotZoo::PauseOver();
    // EXPECT rather than ASSERT, here and below: gtest's ASSERT macros return without a value,
    // which does not compile in a function that returns double.
    EXPECT_TRUE(z.RunUntilShown(12.0));
    EXPECT_EQ(z.LargeText(), kGemsTip);
    EXPECT_TRUE(z.RunUntil([] { return !Help::helpActive; }, 10.0));
    return z.Now();
}

}  // namespace

TEST(CommentClock, TheNextCommentComesSixMinutesAfterTheLastEnded) {
    MascotZoo z;
    TwoTipsLeft(z);
    const double ended = FirstTipShownAndEnded(z);
    // Despite its name, nextCommentTime holds the moment the last comment ended, not the moment
    // the next is due. The six minutes are counted from it.
    EXPECT_EQ(Help::nextCommentTime, platform::DateTime::Now());
    EXPECT_TRUE(z.ClockRunning());
    // One second short of the 360 s pause, so neither a box nor the rules may be active yet. The
    // 14 s that follow reach 373 s, just past the latest allowed 371.2 s.
    z.game.Advance(359.0);
    EXPECT_FALSE(z.LargeShown());
    EXPECT_FALSE(z.RulesRunning());
    ASSERT_TRUE(z.RunUntilShown(14.0));
    const double pause = z.Now() - ended;
    EXPECT_GT(pause, 361.0);   // more than six minutes, then the lead time
    EXPECT_LE(pause, 371.2);   // at the first 10 s poll after them
    EXPECT_EQ(z.LargeText(), kTooltipTip);
}

// The pause is measured on the local clock while z.Now() counts seconds of play, which a jump
// leaves alone. Moving the clock by hand therefore shifts the next comment by the opposite amount.
TEST(CommentClock, TheLocalClockDecidesThePause) {
    struct Case {
        const char* why;
        double jump;              // the local clock moved by hand right after a comment
        double earliest, latest;  // when the next comment shows, in seconds of play after it
    };
    // Each window is the untouched one, 361 to 371.2 s, minus the jump. Set back 120 s it becomes
    // 481 to 491.2, and set forward 300 s it becomes 61 to 71.2.
    const Case cases[] = {
        {"set back two minutes: later by as much", -120.0, 481.0, 491.2},
        {"set forward five minutes: sooner by as much", 300.0, 61.0, 71.2},
        {"left alone", 0.0, 361.0, 371.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        MascotZoo z;
        TwoTipsLeft(z);
        const double ended = FirstTipShownAndEnded(z);
        z.game.clock().Jump(c.jump);
        // Stops 1.5 s before the earliest moment to prove nothing came too soon. The next wait
        // then runs until 0.5 s past the latest, for example from 479.5 to 491.7 s in the first
        // case.
        z.game.Advance(c.earliest - 1.5);
        EXPECT_FALSE(z.LargeShown());
        ASSERT_TRUE(z.RunUntilShown(c.latest - c.earliest + 2.0));
        EXPECT_GT(z.Now() - ended, c.earliest);
        EXPECT_LE(z.Now() - ended, c.latest);
        EXPECT_EQ(z.LargeText(), kTooltipTip);
    }
}

TEST(CommentRules, WithNothingDueTheyTestEveryTwentySecondsWithoutANewPause) {
    MascotZoo z;
    // In a newly started zoo the one row left open is not due, so the rules start and find nothing
    // to show.
    ASSERT_TRUE(z.game.PressPlay());
    MascotZoo::OnlyRowLeft(2);
    MascotZoo::PauseOver();
    // The clock polls every 10 s, so 11 s are enough to catch it handing over to the rules. The
    // moment of the handover, t0, is also that of their first test.
    ASSERT_TRUE(z.RunUntil([&] { return z.RulesRunning(); }, 11.0));
    const double t0 = z.Now();
    EXPECT_FALSE(z.ClockRunning()) << "the clock ends when it starts the rules";
    z.game.Advance(45.0);
    EXPECT_FALSE(z.LargeShown());
    z.game.row(9).count = 21;  // due from t0 + 45 on; the rules test again at t0 + 60
    // Brings the time to t0 + 60.8. The rules test at t0 + 20, 40 and 60, so the row has been
    // picked by now but its 1 s lead is still running, and the box has to be hidden.
    z.game.Advance(15.8);
    EXPECT_FALSE(z.LargeShown());
    ASSERT_TRUE(z.RunUntilShown(0.5));
    // 60 s for the third repeat of the test plus the 1 s lead. Had an empty test begun a new
    // pause, the story would come some six minutes later.
    EXPECT_NEAR(z.Now() - t0, 61.0, 0.1);
    EXPECT_EQ(z.LargeText(), kBeaverStory);
}

TEST(CommentsSwitch, TheSettingsToggleStopsNewCommentsButNotOneAlreadyChosen) {
    MascotZoo z;
    ASSERT_TRUE(z.game.GrowZoo(5));
    MascotZoo::OnlyRowLeft(35);
    ASSERT_TRUE(z.game.Press(z.game.scene().bottomBar.settingsButton));
    platform::Toggle* toggle = z.game.scene().settings.commentsToggle;
    ASSERT_TRUE(z.game.Press(toggle));
    // The toggle reads the other way round: switched on, it means comments are disabled.
    EXPECT_TRUE(z.help.disableComments);
    EXPECT_TRUE(toggle->isOn());
    MascotZoo::PauseOver();
    // Half an hour is five times the pause, so the silence comes from the switch and not from a
    // pause still running.
    z.game.Advance(30.0 * 60.0);
    EXPECT_FALSE(z.LargeShown());
    EXPECT_FALSE(z.RulesRunning());
    EXPECT_TRUE(z.ClockRunning()) << "the clock keeps polling";

    ASSERT_TRUE(z.game.Press(toggle));
    EXPECT_FALSE(z.help.disableComments);
    // Switching comments back on starts no new pause: at most 10 s to the next poll, 1 s of lead
    // and 0.2 s of slack.
    ASSERT_TRUE(z.RunUntilShown(11.2));
    EXPECT_EQ(z.LargeText(), kGemsTip);

    // A row chosen while the lock is taken still shows when comments are turned off meanwhile.
    MascotZoo y;
    ASSERT_TRUE(y.game.PressPlay());
    MascotZoo::OnlyRowLeft(2);
    MascotZoo::PauseOver();
    ASSERT_TRUE(y.RunUntil([&] { return y.RulesRunning(); }, 11.0));
    // Takes the lock by hand, as if another help text were on screen, so that a row can be chosen
    // but not shown.
    Help::helpActive = true;
    y.game.row(9).count = 21;
    // Longer than the 20 s between two tests, so the rules are sure to find the row due while the
    // lock is held.
    y.game.Advance(21.0);
    // The order matters: comments go off while the chosen row is still waiting, and then the lock
    // is released. The other way round, the row might show before the switch is thrown.
    y.help.DisableComments();
    y.help.HelpActiveFalse();
    ASSERT_TRUE(y.RunUntilShown(3.1));
    EXPECT_EQ(y.LargeText(), kBeaverStory);
}

TEST(CommentRules, RowsShowTheirTextsWhenTheirConditionsHold) {
    struct Case {
        const char* why;
        int row;
        // Runs after the other rows are closed and before the pause ends, so it may open a flag
        // again or change the zoo without the rules seeing a half-made state.
        std::function<void(MascotZoo&)> setUp;
        const char* text;  // null: the row is not due
        bool small = false;
    };
    // Returns a set-up step for the given count. The inner lambda copies n, because it runs long
    // after this call has returned and a reference would dangle.
    auto beetles = [](int n) {
        return [n](MascotZoo& z) {
            ASSERT_TRUE(z.game.PressPlay());
            z.game.row(0).StopMyMethod();  // no births or deaths while the test waits
            z.game.row(0).count = n;
        };
    };
    // The same for an improvement: k is its index in help.build and n how many of it the zoo has.
    auto improvement = [](int k, int n) {
        return [k, n](MascotZoo& z) {
            ASSERT_TRUE(z.game.PressPlay());
            z.help.build[static_cast<std::size_t>(k)]->count = n;
        };
    };
    // Where a row has a limit or a blocker, a second case with null text sits just on the other
    // side of it. Row 1 is due at 1,201 beetles but not at 1,200, and row 38 is due without the
    // Mermaid but not with her.
    const Case cases[] = {
        {"1: more than 1,200 dung beetles, counted with grouped digits", 1, beetles(1201),
         "I had our new intern count how many dung beetles we have in the exhibit, he counted 1,201. He somehow has "
         "not quit yet"},
        {"1: exactly 1,200 is not more", 1, beetles(1200), nullptr},
        {"8: the recount", 8, beetles(12001),
         "I jokingly asked our intern to count the dung beetles again. He spent all night doing just that. Turns out "
         "we have 12,001 of them"},
        {"20: more than 120 beetles, small box", 20, beetles(121),
         "I hope it isn't surprising, but I feel obligated to tell you that Dung Beetles do eat poop. One animals "
         "waste is another one's treasure",
         true},
        {"4: the costume the player chose", 4,
         [improvement](MascotZoo& z) {
             // improvement(4, 6) builds the step and the trailing (z) runs it at once, so the case
             // can add its own condition afterwards.
             improvement(4, 6)(z);
             Help::costumeChoice = "Tiger";
         },
         "Chad, our entertainer, made his own spider costume. I told him just to wear the Tiger one, but no. He "
         "terrified some poor little girl"},
        {"4: not before the costume prompt was answered: the prompt instead", 4,
         [improvement](MascotZoo& z) {
             improvement(4, 6)(z);
             // Opens the costume prompt again, which OnlyRowLeft had closed. With it unanswered,
             // choosing row 4 brings up the prompt instead of the story.
             Help::comment6Shown = false;
         },
         "We were looking at some different costumes for our entertainers. Which is your favorite?"},
        {"11: an achievement reward waits (ten achievements, none claimed)", 11,
         [](MascotZoo& z) {
             ASSERT_TRUE(z.game.PressPlay());
             Achievements::achievementCount = 10;
         },
         "You have an achievement reward waiting for you! Go to the achievements panel to collect it"},
        {"13: not while a bought visitor boost runs", 13,
         [improvement](MascotZoo& z) {
             improvement(8, 4)(z);
             // Four of improvement 8 would make the row due, as the commercial test below shows.
             // The running boost is what holds it back.
             Boosts::visitorBoostActive = true;
         },
         nullptr},
        {"36: the tooltip never opened", 36, [](MascotZoo& z) { ASSERT_TRUE(z.game.GrowZoo(8)); }, kTooltipTip},
        {"36: the tooltip used once", 36,
         [](MascotZoo& z) {
             ASSERT_TRUE(z.game.GrowZoo(8));
             z.game.scene().animalToolTips->animalToolTipBool = true;
         },
         nullptr},
        {"38: beavers bought without the Mermaid", 38,
         [](MascotZoo& z) {
             ASSERT_TRUE(z.game.PressPlay());
             z.game.row(9).animalsBought = 3;
             z.game.scene().rareAnimals->animalUnlockedBool[1] = false;
         },
         "You'll find animals get harder to breed. To help their birth and death rates you may need to unlock the "
         "Unicorn or Griffin"},
        {"38: with the Mermaid", 38,
         [](MascotZoo& z) {
             ASSERT_TRUE(z.game.PressPlay());
             z.game.row(9).animalsBought = 3;
             z.game.scene().rareAnimals->animalUnlockedBool[1] = true;
         },
         nullptr},
        {"40: meerkats without Cerberus", 40,
         [](MascotZoo& z) {
             ASSERT_TRUE(z.game.PressPlay());
             z.game.row(10).count = 11;
             z.game.scene().rareAnimals->animalUnlockedBool[7] = false;
         },
         "Did you know you can increase your max idle time with the rare animal Cerberus?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        MascotZoo z;
        // Comes before setUp, because a case may open a further flag, such as comment6Shown, that
        // this call would close again.
        MascotZoo::OnlyRowLeft(c.row);
        c.setUp(z);
        MascotZoo::PauseOver();
        // Kept in a variable because for the null cases not showing is the right result. The 12 s
        // include the first test of the rules, made as soon as the clock starts them.
        const bool shown = z.RunUntilShown(12.0);
        if (!c.text) {
            EXPECT_FALSE(shown);
            // A row that was not due must also keep its flag clear, or it would count as shown and
            // never come once its condition holds.
            EXPECT_FALSE(*MascotZoo::Row(c.row).flag);
            continue;
        }
        ASSERT_TRUE(shown);
        // Checks which box opened before reading the text, since the next line reads the box the
        // case expects.
        EXPECT_EQ(z.SmallShown(), c.small);
        EXPECT_EQ(c.small ? z.SmallText() : z.LargeText(), c.text);
    }
}

TEST(CommentRules, InternCountsAreKeptAndTheDrinkPromptComesBeforeThePettingZoo) {
    MascotZoo z;
    ASSERT_TRUE(z.game.PressPlay());
    MascotZoo::OnlyRowLeft(1);
    z.game.row(0).StopMyMethod();
    // Births and deaths were stopped first, so the count is still exactly this when the text is
    // built, and its digits can be compared group by group.
    z.game.row(0).count = 1234567;
    SaveLoad::bottomPanelLargeActive = true;  // the large multiplier bar (and its remark) came long ago
    MascotZoo::PauseOver();
    ASSERT_TRUE(z.RunUntilShown(12.0));
    EXPECT_EQ(z.help.dungBeetleCount, "1,234,567");

    MascotZoo y;
    ASSERT_TRUE(y.game.PressPlay());
    MascotZoo::OnlyRowLeft(3);
    // Opens the drink prompt again after OnlyRowLeft closed it. With both drink stalls and petting
    // zoos present, the test shows which of the two is asked about first.
    Help::comment4Shown = false;
    y.help.build[1]->count = 4;  // drink stalls
    y.help.build[7]->count = 2;  // petting zoos
    MascotZoo::PauseOver();
    ASSERT_TRUE(y.RunUntilShown(12.0));
    EXPECT_EQ(y.LargeText(), "I'm looking to add a new drink for our drink stalls. Which is your favorite?");
    // The panel holds the choices of both prompts, so the drinks must be on and the petting zoo
    // animals off.
    EXPECT_TRUE(y.panel.drinkPink->owner()->activeSelf());
    EXPECT_FALSE(y.panel.goat->owner()->activeSelf());
    EXPECT_FALSE(y.panel.llama->owner()->activeSelf());
}

TEST(CommentRules, TheCommercialGrantsItsBoostAfterFourSecondsAndHoldsTheButton) {
    MascotZoo z;
    ASSERT_TRUE(z.game.PressPlay());
    MascotZoo::OnlyRowLeft(13);
    z.help.build[8]->count = 4;
    Help::commercialChoice1 = "Toucan";
    MascotZoo::PauseOver();
    ASSERT_TRUE(z.RunUntilShown(12.0));
    const std::string text =
        "Looks like the commercial for the Toucan exhibit was very successful. According to my stats, we should have "
        "50% more visitors for 4 hours";
    EXPECT_EQ(z.LargeText(), text);
    EXPECT_EQ(z.Face(), "happy");
    EXPECT_FALSE(z.panel.largeBoxButton->interactable);
    // The steps add up from the moment the text shows: 3.9 and 4.1 s around the flag, 7.9 and 8.2
    // s around the slide-out, and 9.2 s when the lock is free again.
    z.game.Advance(3.9);
    EXPECT_FALSE(Help::comment13Shown) << "set 4 s after the text shows";
    z.game.Advance(0.2);
    EXPECT_TRUE(Help::comment13Shown);
    EXPECT_EQ(z.LargeText(), text);
    z.game.Advance(3.8);
    EXPECT_TRUE(z.PanelShown());
    z.game.Advance(0.3);  // slid out at 8 s
    EXPECT_FALSE(z.PanelShown());
    EXPECT_FALSE(z.panel.largeBoxButton->interactable) << "until the slide-out wait is over";
    z.game.Advance(1.0);
    EXPECT_FALSE(Help::helpActive);
    z.ExpectIdlePanel();
}

TEST(CommentRules, TheMeerkatClansStoryTurnsItsPageInTheSameBox) {
    MascotZoo z;
    ASSERT_TRUE(z.game.PressPlay());
    MascotZoo::OnlyRowLeft(18);
    z.game.row(10).count = 501;
    MascotZoo::PauseOver();
    ASSERT_TRUE(z.RunUntilShown(12.0));
    EXPECT_EQ(z.LargeText(),
              "Meerkat clans, also known as mobs and gangs, hunt together in an effort that involves designated "
              "lookouts who rotate regularly and rely on a series of distinct calls to communicate with eachother");
    // Time runs on from the first page: the second is up by 9.1 s, the panel is still there at
    // 17.9 s, gone at 18.2 s, and the box is closed by 19.2 s.
    z.game.Advance(9.1);
    EXPECT_TRUE(z.LargeShown());
    EXPECT_EQ(z.LargeText(),
              "If a predator like a snake is detected, the gang will gather to harass the snake, biting and clawing at "
              "it until it retreats or is killed... A bold move one meerkat could never attempt alone");
    z.game.Advance(8.8);
    EXPECT_TRUE(z.PanelShown());
    z.game.Advance(0.3);
    EXPECT_FALSE(z.PanelShown());
    EXPECT_TRUE(z.LargeShown()) << "the box stays through the slide-out wait";
    z.game.Advance(1.0);
    EXPECT_FALSE(z.LargeShown());
    EXPECT_FALSE(Help::helpActive);
}

TEST(CommentRules, TheSheepPrankPutsTheCostumeOn) {
    MascotZoo z;
    ASSERT_TRUE(z.game.PressPlay());
    MascotZoo::OnlyRowLeft(27);
    z.help.build[4]->count = 11;
    MascotZoo::PauseOver();
    ASSERT_TRUE(z.RunUntilShown(12.0));
    EXPECT_TRUE(z.SmallShown());
    EXPECT_EQ(z.Face(), "frustrated");
    EXPECT_EQ(z.SmallText(),
              "Chad thought he would be funny and dress up as a sheep today. He knows how much I hate sheep... So many "
              "better animals to pick from");
    // Checked as soon as the text is up: the costume does not wait for the comment to end.
    EXPECT_TRUE(z.help.entertainerSheepActive);
}

TEST(SettingsGift, ATapOnSettingsWhileTheLineShowsOffersTheGiftOnce) {
    struct Case {
        const char* why;
        double tapAfter;  // seconds after the line shows; negative: no tap during it
    };
    // The text promises 10 seconds, but the offer stands as long as the line does, so a tap at
    // 10.8 s still gets the gift.
    const Case cases[] = {{"tapped at once", 0.5}, {"tapped at the last moment", 10.8}, {"not tapped", -1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        MascotZoo z;
        ASSERT_TRUE(z.game.GrowZoo(6));
        MascotZoo::OnlyRowLeft(9);
        MascotZoo::PauseOver();
        ASSERT_TRUE(z.RunUntilShown(12.0));
        EXPECT_EQ(z.LargeText(),
                  "I'm curious if you're even reading any of this. If you are, tap settings within the next 10 "
                  "seconds for a gift!");
        EXPECT_TRUE(z.help.settingsGiftBool);
        EXPECT_FALSE(z.panel.largeBoxButton->interactable);
        platform::Button* settings = z.game.scene().bottomBar.settingsButton;
        UIManager& ui = *z.game.scene().uiManager;
        if (c.tapAfter >= 0.0) {
            z.game.Advance(c.tapAfter);
            ASSERT_TRUE(z.game.Press(settings));
            EXPECT_FALSE(UIManager::settingsOpen) << "the gift instead of the settings";
            EXPECT_TRUE(ui.freeGiftPanel1->activeSelf());
            // The tap uses the offer up at once, so a second tap during the same line cannot bring
            // another gift.
            EXPECT_FALSE(z.help.settingsGiftBool);
            ASSERT_TRUE(z.game.Press(z.game.scene().giftPanels.freeGift.closeButton));
        }
        ASSERT_TRUE(z.RunUntil([&] { return !z.PanelShown(); }, 12.0));
        // Without a tap the offer lapses when the panel leaves. From here on the three cases have
        // to behave alike.
        EXPECT_FALSE(z.help.settingsGiftBool);
        EXPECT_TRUE(z.panel.largeBoxButton->interactable);
        z.game.Advance(1.0);
        ASSERT_TRUE(z.game.Press(settings));
        EXPECT_TRUE(UIManager::settingsOpen) << "a later tap opens the settings";
    }
}

TEST(CommentFlags, ShownCommentsAndThePauseSurviveASaveAndALoad) {
    TempFolder folder;
    // Declared outside the block because the second game needs it after the first is gone.
    double endedAt = 0.0;
    {
        // The inner block destroys the first game before the second one opens the same folder, so
        // the two never run side by side on one save.
        MascotZoo z(FixtureOptions{.dataDir = folder.path()});
        ASSERT_TRUE(z.game.GrowZoo(5));
        MascotZoo::OnlyRowLeft(35);
        Help::comment2Shown = false;  // the beavers' story stays to come
        Help::comment57Shown = true;  // a flag nothing sets, carried all the same
        endedAt = FirstTipShownAndEnded(z);
        z.game.scene().saveLoad->Save();
    }
    MascotZoo z(FixtureOptions{.dataDir = folder.path()});
    EXPECT_TRUE(Help::comment52Shown);
    EXPECT_TRUE(Help::comment57Shown);
    EXPECT_FALSE(Help::comment2Shown);
    // The second game's clock starts where the first one's did: the saved pause runs from the
    // first comment's end.
    z.game.row(9).count = 21;
    EXPECT_TRUE(z.ClockRunning()) << "the catch-up after the load starts the clock";
    // Advance takes a length of time, so the second game's own time is subtracted to land 355 s
    // after the first comment's end. The 20 s that follow reach 375 s, past the latest expected
    // 371.2 s.
    z.game.Advance(endedAt + 355.0 - z.Now());
    EXPECT_FALSE(z.LargeShown()) << "six minutes from the saved time";
    ASSERT_TRUE(z.RunUntilShown(20.0));
    EXPECT_EQ(z.LargeText(), kBeaverStory);
}
