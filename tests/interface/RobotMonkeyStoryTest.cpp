// The robot-monkey storyline as a player meets it: act 1 after the robot monkey is built, the
// two-minute wait, act 2 with the takeover and the cage, the apocalypse with its bananas and the
// robot monkey's three remarks, act 3 after the chip, and a zoo sale or a new game in the middle of
// each act.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "interface/StorySupport.h"
#include "persistence/SaveLoad.h"
#include "simulation/Visitors.h"

using story_support::StoryZoo;

namespace {

// RunUntilText matches the start of the shown text, so giving the remark in full checks its every
// word, while kStoryRoutines leaves the remarks' routine out because it can outlive the story's
// end.
const char* const kRemark1 =
    "Our zoo is running at near maximum efficiency. The more money we pull from these humans, the more bananas I can "
    "obtain!";

// Every routine of the story but the apocalypse remarks.
const char* const kStoryRoutines[] = {"RobotMonkey1",  "RobotMonkey5",  "RobotMonkeyTimeFunction1",
                                      "RobotMonkey6",  "RobotMonkey8",  "RobotMonkey11",
                                      "RobotMonkey12", "MonkeyApocalypseEnd", "MonkeyApocalypseEnd4"};

// Compares icons 0 to 18 one by one with what the callback returns for that index. Callers who
// expect the same picture everywhere ignore the index; the end of the apocalypse looks up each
// icon's own original. Icon 19 stays outside the loop because during the apocalypse it shows the
// robot monkey's bad face and not a banana.
void ExpectIconsAre(const StoryZoo& z, const std::function<std::string(int)>& picture) {
    for (int k = 0; k < 19; ++k) EXPECT_EQ(z.Icon(k), picture(k)) << "icon " << k;
}

}  // namespace

TEST(RobotMonkeyStory, ActOneComesFiveSecondsAfterTheRobotMonkeyIsBuilt) {
    StoryZoo z;
    z.OpenRichZoo();
    z.BuyRobotMonkey();
    // The income multiplier and the part 1 flag change with the purchase itself, five seconds
    // before any text shows.
    EXPECT_EQ(Visitors::visitorIncomeMultiplier, 3.0f);
    EXPECT_TRUE(z.help.roboMonkeyPart1);
    // Read straight after the purchase, so the five seconds count from it. The limit of 5.1 s only
    // catches a late text; the EXPECT_NEAR below also fails when the text comes too early.
    const double bought = z.Now();
    ASSERT_TRUE(z.RunUntilText("Greetings Zookeeper, I am RoboMonkey 3000", 5.1));
    EXPECT_NEAR(z.Now() - bought, 5.0, 0.02);
    EXPECT_TRUE(z.PanelShown());
    EXPECT_TRUE(Help::helpActive);
    EXPECT_TRUE(z.RoboMonkeyShown());
    EXPECT_EQ(z.Portrait(), z.help.roboMonkeyGood);
    EXPECT_FALSE(z.panel.faceNormal->activeSelf());
    // The large box's own button is off during the act, so the texts below move on through the
    // story's OK buttons.
    EXPECT_FALSE(z.panel.largeBoxButton->interactable);

    struct Step {
        const char* text;
        bool robot;      // the robot monkey speaks (else Zoe, with her normal face)
    };
    // Three steps plus the greeting make the act's four texts. The loop presses OK three times,
    // each press bringing the next text, and a fourth press is left over to close the panel.
    const Step steps[] = {
        {"The only thing I request in return is several million bundles of bananas", true},
        {"Nice to meet you RoboMonkey, I am Zoe", false},
        {"Hmmm... I see. I shall go speak with the other monkeys", true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.text);
        ASSERT_TRUE(z.PressStoryOk());
        // rfind with position 0 can match only at the very start, so a result of 0 means that the
        // shown text begins with the expected words; whatever follows them is free to differ.
        EXPECT_EQ(z.LargeText().rfind(s.text, 0), 0u) << z.LargeText();
        EXPECT_EQ(z.RoboMonkeyShown(), s.robot);
        EXPECT_EQ(z.panel.faceNormal->activeSelf(), !s.robot);
        EXPECT_TRUE(Help::helpActive);
    }
    // The fourth OK ends the act a second after the panel slides out.
    ASSERT_TRUE(z.PressStoryOk());
    EXPECT_FALSE(z.PanelShown());
    // The panel is gone but the lock must still be held at 0.95 s and free by 1.05 s, which pins
    // the release to about one second after the OK.
    z.game.Advance(0.95);
    EXPECT_TRUE(Help::helpActive);
    ASSERT_TRUE(z.RunUntil([] { return !Help::helpActive; }, 0.1));
    z.ExpectIdlePanel();
    EXPECT_FALSE(z.RoboMonkeyShown());
    EXPECT_FALSE(z.story.roboMonkeyOK->owner()->activeSelf());
    EXPECT_FALSE(z.help.roboMonkeyPart1);
    EXPECT_TRUE(z.help.roboMonkeyTimerActive1);
    // Exact equality works because RunUntil stops at the step that frees the lock and the clock
    // does not move afterwards: the wait's starting time has to be stored in that same step.
    EXPECT_EQ(z.help.roboMonkeyTime1, platform::DateTime::Now());
    EXPECT_FALSE(z.AnyDialogueStep());
}

// The wait looks 3 s after act 1 ends and every 18 s after: the first look past two minutes is at
// 129 s, and the text follows a second later.
TEST(RobotMonkeyStory, ActTwoStartsAtTheFirstLookAfterTwoMinutes) {
    StoryZoo z;
    z.OpenRichZoo();
    z.BuyRobotMonkey();
    z.PlayAct1();
    // PlayAct1 returns at the last OK, with the lock still held for about a second. The wait is
    // measured from the lock's release, so that second has to pass before the time is read.
    ASSERT_TRUE(z.RunUntil([] { return !Help::helpActive; }, 1.1));
    const double ended = z.Now();
    // Looks fall at 3 + 18n seconds: the one at 111 s is still short of 120, and the next is 3 +
    // 18 * 7 = 129. Stopping at 128.9 shows that passing two minutes does not start the act by
    // itself.
    z.game.Advance(128.9);
    EXPECT_FALSE(z.help.roboMonkeyPart2);
    ASSERT_TRUE(z.RunUntil([&z] { return z.help.roboMonkeyPart2; }, 0.2));
    EXPECT_NEAR(z.Now() - ended, 129.0, 0.05);
    EXPECT_TRUE(z.help.roboMonkeyTimerActive1) << "until its first text shows";
    ASSERT_TRUE(z.RunUntilText("ZOE!!! I demanded several million bananas!", 1.1));
    EXPECT_NEAR(z.Now() - ended, 130.0, 0.05);
    EXPECT_FALSE(z.help.roboMonkeyTimerActive1);
    EXPECT_EQ(z.Portrait(), z.help.roboMonkeyGood);
    EXPECT_FALSE(z.panel.largeBoxButton->interactable);
}

TEST(RobotMonkeyStory, TheTakeoverCagesZoeTurnsTheIconsToBananasAndStopsTheComments) {
    StoryZoo z;
    z.OpenRichZoo();
    z.BuyRobotMonkey();
    z.PlayAct1();
    // The limit counts from act 1's last OK: about 1 s until the lock is free, then 130 s until
    // the text, so 160 leaves ample room.
    ASSERT_TRUE(z.RunUntilText("ZOE!!!", 160.0));
    ASSERT_TRUE(z.PressStoryOk());
    EXPECT_EQ(z.LargeText(), "Whoa whoa whoa, I tried my best. I don't know where to even find anymore bananas");
    EXPECT_FALSE(z.RoboMonkeyShown());

    ASSERT_TRUE(z.PressStoryOk());
    // Both later moments count from this text: the shout at 6 s and the return of the OK button at
    // 8 s. In between no story OK is shown, so PressStoryOk would return false; a test that plays
    // through here must wait for the button first.
    const double takeover = z.Now();
    EXPECT_EQ(z.LargeText(), "I can clearly see humans should not be in charge here. I think it's time for....");
    EXPECT_FALSE(z.story.roboMonkeyOK->owner()->activeSelf()) << "no OK until he has shouted";
    ASSERT_TRUE(z.RunUntil([&z] { return z.LargeText() == "SUPER ROBO-MONKEY 4000 OVERLORD!!!!!"; }, 6.1));
    EXPECT_NEAR(z.Now() - takeover, 6.0, 0.02);
    EXPECT_EQ(z.Portrait(), z.help.roboMonkeyBad);
    ASSERT_TRUE(z.RunUntil([&z] { return z.story.roboMonkeyOK->owner()->activeSelf(); }, 2.1));
    EXPECT_NEAR(z.Now() - takeover, 8.0, 0.02);

    ASSERT_TRUE(z.PressStoryOk());
    EXPECT_EQ(z.LargeText(), "Wait, weren't you RoboMonkey '3000'???");
    EXPECT_EQ(z.Face(), "frustrated");
    ASSERT_TRUE(z.PressStoryOk());
    EXPECT_EQ(z.LargeText().rfind("Don't question the SUPER ROBO-MONKEY 4000 OVERLORD!", 0), 0u);
    // This text is answered with the second OK button instead of the first. PressStoryOk looks
    // through all four and presses whichever is visible, so the tests need not track which one is
    // due.
    EXPECT_TRUE(z.story.roboMonkeyOK2->owner()->activeSelf());
    EXPECT_FALSE(z.story.roboMonkeyOK->owner()->activeSelf());

    ASSERT_TRUE(z.PressStoryOk());
    const double caged = z.Now();
    EXPECT_FALSE(z.PanelShown());
    EXPECT_NE(z.Icon(0), z.help.banana);
    // Icon 0 stands in for the others: the wait ends at the step in which it changes, and the
    // check of all nineteen right after passes only if they change in that same step.
    ASSERT_TRUE(z.RunUntil([&z] { return z.Icon(0) == z.help.banana; }, 1.1));
    ExpectIconsAre(z, [&z](int) { return z.help.banana; });
    EXPECT_FALSE(z.RoboMonkeyShown());
    ASSERT_TRUE(z.RunUntilText("Well... RoboMonkey 3000 locked me up", 8.1));
    // Counted from the OK that closed the panel, so the nine seconds include the time spent
    // waiting for the bananas.
    EXPECT_NEAR(z.Now() - caged, 9.0, 0.05);
    EXPECT_TRUE(z.story.zoeCaged->activeSelf());
    EXPECT_TRUE(z.PanelShown());

    ASSERT_TRUE(z.PressStoryOk());
    EXPECT_FALSE(Help::monkeyApocalypse);
    ASSERT_TRUE(z.RunUntil([] { return Help::monkeyApocalypse; }, 1.1));
    EXPECT_FALSE(Help::helpActive);
    z.ExpectIdlePanel();
    EXPECT_FALSE(z.story.zoeCaged->activeSelf());
    EXPECT_FALSE(z.help.roboMonkeyPart2);
    EXPECT_TRUE(z.help.roboMonkeyPart2Complete);
    // The field that held the start of the two-minute wait is written again here and now holds the
    // start of the apocalypse. The remarks' five, fifteen and thirty minutes count from it, so it
    // must not be touched while they are pending.
    EXPECT_EQ(z.help.roboMonkeyTime1, platform::DateTime::Now());
    EXPECT_FALSE(z.ClockRunning()) << "no timed comments during the apocalypse";
    EXPECT_TRUE(z.help.IsRoutineRunning("MonkeyApocalypseComments"));
    // The improvements panel keeps the bananas and shows the robot monkey's bad face.
    z.OpenImprovements();
    ExpectIconsAre(z, [&z](int) { return z.help.banana; });
    EXPECT_EQ(z.Icon(19), z.help.roboMonkeyBad);
}

// Looks every 38 s from 8 s after the apocalypse began; each remark no earlier than its time and
// never before the one before it.
TEST(MonkeyApocalypse, TheRobotMonkeysRemarksComeAfterFiveFifteenAndThirtyMinutes) {
    StoryZoo z;
    z.OpenRichZoo();
    z.BuyRobotMonkey();
    z.PlayAct1();
    z.PlayAct2();
    // PlayAct2 returns at the step in which monkeyApocalypse turns true, so this is the beginning
    // that the due times refer to.
    const double began = z.Now();
    struct Remark {
        const char* start;
        double due, latest;  // seconds after the apocalypse began
        double shown;
        bool* flag;
    };
    // A look may just miss the due time, so the latest moment adds one full gap of 38 s, the
    // second between look and text, and a tenth of slack. For the first remark, looks fall at 8 +
    // 38n: 274 s is too early, 312 s is the first past 300, and the text follows at about 313 s,
    // within the 339.1 allowed.
    const Remark remarks[] = {
        {"Our zoo is running at near maximum efficiency.", 300.0, 300.0 + 38.0 + 1.1, 8.0, &z.help.roboComment1Shown},
        {"I bet you if I put humans in an exhibit", 900.0, 900.0 + 38.0 + 1.1, 9.0, &z.help.roboComment2Shown},
        {"I have almost finished furnishing the new human exhibit.", 1800.0, 1800.0 + 38.0 + 1.1, 8.0,
         &z.help.roboComment3Shown},
    };
    for (const Remark& r : remarks) {
        SCOPED_TRACE(r.start);
        // The latest time counts from the beginning of the apocalypse but RunUntilText wants a
        // duration from now, hence the subtraction of what has already passed.
        ASSERT_TRUE(z.RunUntilText(r.start, r.latest - (z.Now() - began)));
        // The text trails its look by a second, so one shown by due + 1 would mean that the look
        // had acted before the remark was due.
        EXPECT_GT(z.Now() - began, r.due + 1.0);
        EXPECT_TRUE(*r.flag);
        EXPECT_TRUE(z.RoboMonkeyShown());
        EXPECT_EQ(z.Portrait(), z.help.roboMonkeyBad);
        EXPECT_EQ(z.Face(), "several or none") << "Zoe hidden behind him";
        const double shownAt = z.Now();
        // The panel must still be up just before its display time ends. The lock is freed a second
        // after that, so a remark shown for 8 s holds it for 9 s in all.
        z.game.Advance(r.shown - 0.05);
        EXPECT_TRUE(z.PanelShown());
        ASSERT_TRUE(z.RunUntil([] { return !Help::helpActive; }, 1.2));
        EXPECT_NEAR(z.Now() - shownAt, r.shown + 1.0, 0.05);
        z.ExpectIdlePanel();
        EXPECT_FALSE(z.RoboMonkeyShown());
    }
    // Longer than one gap of 38 s, so the routine gets another look, finds nothing left to show
    // and ends.
    z.game.Advance(40.0);
    EXPECT_FALSE(z.help.IsRoutineRunning("MonkeyApocalypseComments")) << "ends with all three shown";
}

TEST(MonkeyApocalypse, TheChipEndsItAndTheSideGamesIntroductionFollows) {
    StoryZoo z;
    z.OpenRichZoo();
    z.BuyRobotMonkey();
    z.PlayAct1();
    z.PlayAct2();
    z.BuyChip();
    // Buying the chip takes the income multiplier from 3 back to 1 at once, while the apocalypse
    // itself lasts until act 3 has been read.
    EXPECT_EQ(Visitors::visitorIncomeMultiplier, 1.0f);
    EXPECT_TRUE(z.help.roboMonkeyPart3);
    const double bought = z.Now();
    ASSERT_TRUE(z.RunUntilText("You say this chip will upgrade RoboMonkey 4000 to RoboMonkey 5000??", 3.1));
    EXPECT_NEAR(z.Now() - bought, 3.0, 0.02);
    EXPECT_EQ(z.Portrait(), z.help.roboMonkeyBad);
    EXPECT_TRUE(z.story.roboMonkeyOK4->owner()->activeSelf());

    ASSERT_TRUE(z.PressStoryOk());
    EXPECT_EQ(z.LargeText().rfind("YES, I feel the surge of power!", 0), 0u);
    EXPECT_EQ(z.Portrait(), z.help.roboMonkeyGood);
    EXPECT_TRUE(z.story.roboMonkeyOK->owner()->activeSelf());
    ASSERT_TRUE(z.PressStoryOk());
    EXPECT_EQ(z.LargeText().rfind("I'm glad that's over with.", 0), 0u);
    EXPECT_EQ(z.Face(), "happy");
    EXPECT_FALSE(z.RoboMonkeyShown());
    ASSERT_TRUE(z.PressStoryOk());
    EXPECT_FALSE(z.PanelShown());
    ASSERT_TRUE(z.RunUntil([] { return !Help::helpActive; }, 1.1));
    z.ExpectIdlePanel();
    EXPECT_FALSE(Help::monkeyApocalypse);
    EXPECT_FALSE(z.help.roboMonkeyPart3);
    // This flag stays true after the apocalypse is over, so it says that act 2 has been played,
    // not that the apocalypse is running; monkeyApocalypse tells that.
    EXPECT_TRUE(z.help.roboMonkeyPart2Complete) << "the story has ended";
    EXPECT_TRUE(z.ClockRunning());
    ExpectIconsAre(z, [&z](int k) { return z.help.originalImprovementSprites[static_cast<std::size_t>(k)]; });
    EXPECT_TRUE(z.help.cthulhuPostMonkeyApocalypseStarted);
    EXPECT_TRUE(z.help.IsRoutineRunning("Cthulhu1"));
    EXPECT_TRUE(z.help.IsRoutineRunning("MonkeyApocalypseComments")) << "its remarks still to come";
}

// With the side-game already running (a later zoo), the end brings no introduction; the remarks
// not yet shown still come after the end.
TEST(MonkeyApocalypse, EndedWhileTheSideGameRunsItBringsNoIntroductionButItsRemarksStillCome) {
    StoryZoo z;
    z.OpenRichZoo();
    // Started before the robot monkey is bought, so the side-game is already running when act 3
    // ends, which is the condition that suppresses the introduction.
    z.game.scene().stats->StartCthulhu();
    z.BuyRobotMonkey();
    z.PlayAct1();
    z.PlayAct2();
    const double began = z.Now();
    z.PlayAct3();
    ASSERT_TRUE(z.RunUntil([] { return !Help::helpActive; }, 1.1));
    EXPECT_FALSE(z.help.IsRoutineRunning("Cthulhu1"));
    EXPECT_FALSE(z.help.cthulhuPostMonkeyApocalypseStarted);
    // The clock of the remarks is not restarted by act 3: the limit of 340 s is still taken from
    // the beginning of the apocalypse, less the time that act 3 used.
    ASSERT_TRUE(z.RunUntilText(kRemark1, 340.0 - (z.Now() - began)));
    EXPECT_GT(z.Now() - began, 301.0);
}

TEST(RobotMonkeyStory, ASaleOrANewGameInTheMiddleOfAnActReturnsTheStoryToItsStart) {
    struct Case {
        const char* why;
        bool lockTaken;  // another message holds the lock when the robot monkey is built
        std::function<void(StoryZoo&)> playTo;
    };
    auto act1 = [](StoryZoo& z) { ASSERT_TRUE(z.RunUntilText("Greetings Zookeeper", 6.0)); };
    auto act1Waiting = [](StoryZoo& z) { z.game.Advance(2.0); };  // the robot monkey waits for the lock
    auto theWait = [](StoryZoo& z) {
        z.PlayAct1();
        z.game.Advance(60.0);
    };
    // Two OKs lead to the text that has no OK button, and 3 s is half of the 6 s before the shout.
    // The reset therefore hits a routine in mid-wait with no button on screen.
    auto takeover = [](StoryZoo& z) {
        z.PlayAct1();
        ASSERT_TRUE(z.RunUntilText("ZOE!!!", 160.0));
        ASSERT_TRUE(z.PressStoryOk());
        ASSERT_TRUE(z.PressStoryOk());
        z.game.Advance(3.0);
    };
    // The OK button returns 8 s into the takeover, 5 s from here. After three presses the panel is
    // closed, and 4 s later the icons are already bananas while the caged text, due at 9 s, has
    // not come.
    auto cagePause = [takeover](StoryZoo& z) {
        takeover(z);
        ASSERT_TRUE(z.RunUntil([&z] { return z.story.roboMonkeyOK->owner()->activeSelf(); }, 6.0));
        for (int k = 0; k < 3; ++k) ASSERT_TRUE(z.PressStoryOk());
        z.game.Advance(4.0);
    };
    auto apocalypse = [](StoryZoo& z) {
        z.PlayAct1();
        z.PlayAct2();
        z.game.Advance(20.0);
    };
    // One OK into act 3 the robot monkey has his good face again, but the apocalypse has not ended
    // yet.
    auto act3 = [apocalypse](StoryZoo& z) {
        apocalypse(z);
        z.BuyChip();
        ASSERT_TRUE(z.RunUntilText("You say this chip", 4.0));
        ASSERT_TRUE(z.PressStoryOk());
    };
    const Case cases[] = {
        {"act 1's first text", false, act1},  {"act 1 waiting for the lock", true, act1Waiting},
        {"the two-minute wait", false, theWait}, {"act 2's takeover", false, takeover},
        {"the cage's pause", false, cagePause}, {"the apocalypse", false, apocalypse},
        {"act 3", false, act3},
    };
    // Each of the seven points is played twice, in a fresh zoo each time, because the sale and the
    // new game must both clear the same state.
    for (bool newGame : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.why) + (newGame ? ", then a new game" : ", then a sale"));
            StoryZoo z;
            z.OpenRichZoo();
            // Set after OpenRichZoo, which itself waits for a free lock, and before the purchase,
            // so that act 1 finds the lock taken.
            Help::helpActive = c.lockTaken;
            z.BuyRobotMonkey();
            c.playTo(z);
            if (newGame) {
                z.game.scene().saveLoad->Reset();
            } else {
                // Cash is set high again so that the sale does not depend on what the purchases
                // and acts have left.
                Money::cash = 1e30f;
                ASSERT_TRUE(z.game.SellZoo());
            }
            // No time passes between the reset and these checks, so routines, flags and icons must
            // be cleared within the call itself. The remarks, which survive the normal end of the
            // story, must stop here too.
            for (const char* routine : kStoryRoutines) EXPECT_FALSE(z.help.IsRoutineRunning(routine)) << routine;
            EXPECT_FALSE(z.help.IsRoutineRunning("MonkeyApocalypseComments"));
            EXPECT_FALSE(z.AnyDialogueStep());
            EXPECT_FALSE(z.help.roboMonkeyPart1 || z.help.roboMonkeyPart2 || z.help.roboMonkeyPart2Complete ||
                         z.help.roboMonkeyPart3 || z.help.roboMonkeyTimerActive1 || Help::monkeyApocalypse);
            for (int k = 0; k < 19; ++k) EXPECT_NE(z.Icon(k), z.help.banana) << "icon " << k;
            // Each button's own active flag is read, not its visibility: a button left on under a
            // hidden panel would look hidden now and reappear when the panel next opens.
            for (platform::Button* ok : {z.story.roboMonkeyOK, z.story.roboMonkeyOK2, z.story.roboMonkeyOK3,
                                         z.story.roboMonkeyOK4})
                EXPECT_FALSE(ok->owner()->activeSelf());
            EXPECT_FALSE(z.story.zoeCaged->activeSelf());
            ASSERT_TRUE(z.RunUntil([] { return !Help::helpActive; }, 1.1));
            z.ExpectIdlePanel();
            EXPECT_FALSE(z.RoboMonkeyShown());
            // Nothing of the story comes back in the new zoo.
            z.help.disableComments = true;
            // Longer than the 130 s from the end of act 1 to act 2's first text, so a wait that
            // had survived the reset would show itself. Comments are off because one of them could
            // take the lock and fail the last check.
            z.game.Advance(200.0);
            EXPECT_FALSE(z.RoboMonkeyShown());
            EXPECT_FALSE(z.help.roboMonkeyPart1 || z.help.roboMonkeyPart2 || z.help.roboMonkeyPart3);
            EXPECT_FALSE(Help::helpActive);
        }
    }
}
