// The robot-monkey storyline's first two acts: the robot monkey's arrival once improvement 19 is
// built, the two-minute wait, his return and the takeover that cages Zoe and starts the monkey
// apocalypse; and the OK buttons that lead the dialogue from step to step.
#include <string>

#include "interface/Help.h"
#include "platform/SceneHelpers.h"

using platform::Interactable;
using platform::Show;
using platform::Write;

namespace {

constexpr float kLockPoll = 2.0f;
constexpr float kArrivalLead = 5.0f;
constexpr float kReturnLead = 1.0f;
constexpr float kSlideOutWait = 1.0f;
constexpr float kFirstCheck = 3.0f;       // the wait's first look, after the end of act 1
constexpr float kCheckPause = 15.0f;      // then every 18 s
constexpr double kWaitMinutes = 2.0;
constexpr float kOverlordPause = 6.0f;
constexpr float kOverlordShout = 2.0f;
constexpr float kCagePause = 8.0f;

}  // namespace

// Act 3's routines are registered here too. These strings are the link to StartRoutine and to the
// StopRoutine calls in RobotMonkeyStoryStop, so a renamed routine must be changed in all of those
// places.
void Help::RegisterRobotMonkeyRoutines() {
    RegisterRoutine("RobotMonkey1", [this] { return RobotMonkey1(); });
    RegisterRoutine("RobotMonkey5", [this] { return RobotMonkey5(); });
    RegisterRoutine("RobotMonkeyTimeFunction1", [this] { return RobotMonkeyTimeFunction1(); });
    RegisterRoutine("RobotMonkey6", [this] { return RobotMonkey6(); });
    RegisterRoutine("RobotMonkey8", [this] { return RobotMonkey8(); });
    RegisterRoutine("RobotMonkey11", [this] { return RobotMonkey11(); });
    RegisterRoutine("RobotMonkey12", [this] { return RobotMonkey12(); });
    RegisterRoutine("MonkeyApocalypseComments", [this] { return MonkeyApocalypseComments(); });
    RegisterRoutine("MonkeyApocalypseEnd", [this] { return MonkeyApocalypseEnd(); });
    RegisterRoutine("MonkeyApocalypseEnd4", [this] { return MonkeyApocalypseEnd4(); });
}

void Help::RobotMonkeyStart() { StartRoutine("RobotMonkey1"); }
void Help::RobotMonkeyTimerFunction1Starter() { StartRoutine("RobotMonkeyTimeFunction1"); }

// One flag is set at a time; the lowest set is the step the dialogue waits on.
void Help::RoboMonkeyOK() {
    // Each step clears its own flag and sets the next, so one press moves one step: with
    // roboMonkeyBool1 set, RobotMonkey2 runs and leaves roboMonkeyBool2 for the next press. The
    // else chain matters, since separate tests would run on through several steps in one press.
    // Steps that wait are started as routines; the others are called directly.
    if (roboMonkeyBool1) RobotMonkey2();
    else if (roboMonkeyBool2) RobotMonkey3();
    else if (roboMonkeyBool3) RobotMonkey4();
    else if (roboMonkeyBool4) StartRoutine("RobotMonkey5");
    else if (roboMonkeyBool5) RobotMonkey7();
    else if (roboMonkeyBool6) StartRoutine("RobotMonkey8");
    else if (roboMonkeyBool7) RobotMonkey9();
    else if (roboMonkeyBool8) RobotMonkey10();
    else if (roboMonkeyBool9) StartRoutine("RobotMonkey11");
    else if (roboMonkeyBool10) StartRoutine("RobotMonkey12");
    else if (roboMonkeyBool11) MonkeyApocalypseEnd2();
    else if (roboMonkeyBool12) MonkeyApocalypseEnd3();
    else if (roboMonkeyBool13) StartRoutine("MonkeyApocalypseEnd4");
}

// Prepares the box but neither writes nor slides it in. The button it switches off stays off
// through the act, until the act's last routine switches it on again.
void Help::OpenStoryBox() {
    Show(textBox12, true);
    Interactable(textBox12Button, false);
    Show(zoeNormal, false);
}

// The portrait stays set after the robot monkey is hidden, so later steps that just show him again
// keep the last one.
void Help::ShowRoboMonkey(const Picture& portrait) {
    Show(roboMonkey, true);
    if (roboMonkeyDialogueImage) roboMonkeyDialogueImage->sprite = portrait;
}

// ----- Act 1: the arrival -----

platform::Routine Help::RobotMonkey1() {
    roboMonkeyPart1 = true;
    while (helpActive) co_await platform::Wait(kLockPoll);
    // Held across the whole dialogue, not just this routine: RobotMonkey2 to RobotMonkey4 run
    // under it and RobotMonkey5 releases it. That keeps other messages out while the player reads.
    helpActive = true;
    co_await platform::Wait(kArrivalLead);

    OpenStoryBox();
    ShowRoboMonkey(roboMonkeyGood);
    Show(roboMonkeyButtonOK, true);
    SlideHelpPanelIn();
    roboMonkeyBool1 = true;
    Write(helpDisplayLarge,
          "Greetings Zookeeper, I am RoboMonkey 3000, the far superior upgrade from RoboMonkey 2000 \n\nI think you "
          "may have noticed I already tripled your visitor income");
}

// The box, the portrait and the OK button carry over from RobotMonkey1, so the flags and the text
// are all that change.
void Help::RobotMonkey2() {
    roboMonkeyBool1 = false;
    roboMonkeyBool2 = true;
    Write(helpDisplayLarge,
          "The only thing I request in return is several million bundles of bananas \n\nI'm hoping you can help me "
          "with this, yes?");
}

void Help::RobotMonkey3() {
    roboMonkeyBool2 = false;
    roboMonkeyBool3 = true;
    Show(roboMonkey, false);
    Show(zoeNormal, true);
    Write(helpDisplayLarge,
          "Nice to meet you RoboMonkey, I am Zoe, I tend to all the animals here at the zoo. \n\nWe appreciate your "
          "help, but several million bundles of bananas is not something we can really do");
}

void Help::RobotMonkey4() {
    roboMonkeyBool3 = false;
    roboMonkeyBool4 = true;
    Show(roboMonkey, true);
    Show(zoeNormal, false);
    Write(helpDisplayLarge,
          "Hmmm... I see. I shall go speak with the other monkeys and see if I can get them to help collect more "
          "bananas \n\nLet me know if I can be of anymore assistance, farewell");
}

platform::Routine Help::RobotMonkey5() {
    // Cleared before the slide-out wait while the OK button is still showing, so a second press
    // finds no flag set and does not start this routine again.
    roboMonkeyBool4 = false;
    SlideHelpPanelOut();
    co_await platform::Wait(kSlideOutWait);

    Interactable(textBox12Button, true);
    Show(roboMonkey, false);
    Show(zoeNormal, true);
    helpActive = false;
    Show(roboMonkeyButtonOK, false);
    Show(textBox12, false);
    roboMonkeyPart1 = false;
    roboMonkeyTimerActive1 = true;
    // Must be stamped before the wait begins, because RobotMonkeyTimeFunction1 measures its two
    // minutes from it.
    roboMonkeyTime1 = platform::DateTime::Now();
    StartRoutine("RobotMonkeyTimeFunction1");
}

// ----- The wait between the acts, on the local clock -----

platform::Routine Help::RobotMonkeyTimeFunction1() {
    // Looks at about 3, 21, 39 s and so on; the first look past 120 s comes at about 129 s. It
    // compares with the stored time and does not count its own waits, so when restarted after the
    // two minutes are over it goes on to act 2 at its first look.
    for (;;) {
        co_await platform::Wait(kFirstCheck);
        if (platform::DateTime::Now() > roboMonkeyTime1.AddMinutes(kWaitMinutes)) {
            StartRoutine("RobotMonkey6");
            co_return;
        }
        co_await platform::Wait(kCheckPause);
    }
}

// ----- Act 2: the return and the takeover -----

platform::Routine Help::RobotMonkey6() {
    roboMonkeyPart2 = true;
    while (helpActive) co_await platform::Wait(kLockPoll);
    helpActive = true;
    co_await platform::Wait(kReturnLead);

    // Stays true until the lock has been won and the lead is over, not just until the two minutes
    // have passed.
    roboMonkeyTimerActive1 = false;
    OpenStoryBox();
    ShowRoboMonkey(roboMonkeyGood);
    Show(roboMonkeyButtonOK, true);
    SlideHelpPanelIn();
    roboMonkeyBool5 = true;
    Write(helpDisplayLarge,
          "ZOE!!! I demanded several million bananas! And yet, here I am with a mere thousand bananas \n\nThere will "
          "be dire consequences for this!");
}

void Help::RobotMonkey7() {
    roboMonkeyBool5 = false;
    roboMonkeyBool6 = true;
    Show(roboMonkey, false);
    Show(zoeNormal, true);
    Write(helpDisplayLarge, "Whoa whoa whoa, I tried my best. I don't know where to even find anymore bananas");
}

// roboMonkeyBool7 is set at the start, but the speech runs for 8 s (6 + 2). The OK button is
// hidden for that time so that a press cannot call RobotMonkey9 in the middle of it.
platform::Routine Help::RobotMonkey8() {
    Show(roboMonkeyButtonOK, false);
    roboMonkeyBool6 = false;
    roboMonkeyBool7 = true;
    Show(roboMonkey, true);
    Show(zoeNormal, false);
    Write(helpDisplayLarge, "I can clearly see humans should not be in charge here. I think it's time for....");
    co_await platform::Wait(kOverlordPause);
    if (roboMonkeyDialogueImage) roboMonkeyDialogueImage->sprite = roboMonkeyBad;
    Write(helpDisplayLarge, "SUPER ROBO-MONKEY 4000 OVERLORD!!!!!");
    co_await platform::Wait(kOverlordShout);
    Show(roboMonkeyButtonOK, true);
}

void Help::RobotMonkey9() {
    roboMonkeyBool7 = false;
    roboMonkeyBool8 = true;
    Show(roboMonkey, false);
    Show(zoeFrustrated, true);
    Write(helpDisplayLarge, "Wait, weren't you RoboMonkey '3000'???");
}

// Swaps roboMonkeyButtonOK for roboMonkeyButtonOK2, which RobotMonkey11 then hides.
void Help::RobotMonkey10() {
    roboMonkeyBool8 = false;
    roboMonkeyBool9 = true;
    Show(roboMonkeyButtonOK, false);
    Show(roboMonkey, true);
    Show(zoeFrustrated, false);
    Show(roboMonkeyButtonOK2, true);
    Write(helpDisplayLarge,
          "Don't question the SUPER ROBO-MONKEY 4000 OVERLORD! I upgraded! \n\nI will forge a new world, run by "
          "Monkeys, where every monkey has millions of bananas all for themselves.");
}

platform::Routine Help::RobotMonkey11() {
    Show(roboMonkeyButtonOK2, false);
    roboMonkeyBool9 = false;
    // Set before the bananas go up. RobotMonkeyStoryStop tests this flag to put the original icons
    // back, since monkeyApocalypse stays false until RobotMonkey12.
    roboMonkeyBool10 = true;
    SlideHelpPanelOut();
    co_await platform::Wait(kSlideOutWait);
    Show(roboMonkey, false);
    MonkeyApocalypseReplaceImprovementIconsWithBananas();
    // The panel is out of view but helpActive is still true, so messages waiting on the lock
    // cannot come between the takeover and the cage.
    co_await platform::Wait(kCagePause);

    SlideHelpPanelIn();
    Show(zoeCaged, true);
    Show(textBox12, true);
    Show(roboMonkeyButtonOK3, true);
    Write(helpDisplayLarge,
          "Well... RoboMonkey 3000 locked me up so I wouldn't 'interfere' with his grand plans. \n\nI'm thinking "
          "there's something in the zoo improvements we can come up with to put a stop to this");
}

// Closes act 2: releases the lock held since RobotMonkey6 and sets monkeyApocalypse, which
// MonkeyApocalypseEnd4 clears.
platform::Routine Help::RobotMonkey12() {
    roboMonkeyBool10 = false;
    SlideHelpPanelOut();
    co_await platform::Wait(kSlideOutWait);

    Interactable(textBox12Button, true);
    Show(zoeCaged, false);
    Show(zoeNormal, true);
    Show(roboMonkeyButtonOK3, false);
    helpActive = false;
    roboMonkeyPart2 = false;
    roboMonkeyPart2Complete = true;
    monkeyApocalypse = true;
    Show(textBox12, false);
    // The ordinary comment timer stays stopped from here; MonkeyApocalypseEnd4 starts it again.
    HelpCommentTimerStopper();
    StartRoutine("MonkeyApocalypseComments");
    // Reused as the start of the apocalypse: the remarks fall due 5, 15 and 30 minutes after it.
    // Stamping it after StartRoutine is in time, because MonkeyApocalypseComments waits 8 s before
    // it first reads it.
    roboMonkeyTime1 = platform::DateTime::Now();
}
