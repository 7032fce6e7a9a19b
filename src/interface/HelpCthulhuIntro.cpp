// The side-game's introduction after the monkey apocalypse: the egg the robot monkey left, its
// hatching (which starts the side-game), Cthulhu's panel, the sacrifice switch and what Cthulhu
// accepts. It holds the message lock from the egg to the last OK.
#include "interface/Help.h"
#include "interface/UIManager.h"
#include "platform/SceneHelpers.h"
#include "simulation/Stats.h"

using platform::Interactable;
using platform::Show;
using platform::Write;

namespace {

constexpr float kEggDelay = 10.0f;
constexpr float kLockPoll = 2.0f;
// With the lock free, the egg appears 10 + 3 = 13 s after the start; each failed test of the lock
// adds 2 s.
constexpr float kEggLead = 3.0f;
constexpr float kHatching = 5.0f;
constexpr float kHatched = 1.0f;
constexpr float kToggleDelay = 2.0f;
constexpr float kToggleShown = 1.0f;
constexpr float kAcceptsDelay = 2.0f;

}  // namespace

// These names are the keys that the start and stop calls use, so a renamed step must change in
// both places. Cthulhu3, Cthulhu4 and Cthulhu7 never wait, so they are called directly and need no
// entry.
void Help::RegisterCthulhuRoutines() {
    RegisterRoutine("Cthulhu1", [this] { return Cthulhu1(); });
    RegisterRoutine("Cthulhu2", [this] { return Cthulhu2(); });
    RegisterRoutine("Cthulhu5", [this] { return Cthulhu5(); });
    RegisterRoutine("Cthulhu6", [this] { return Cthulhu6(); });
}

void Help::ManualStartCthulhuComments() { StartRoutine("Cthulhu1"); }

// Drops an introduction that has not yet led to an active side-game; once stats reports it active,
// nothing is touched. Without stats the reset goes ahead.
void Help::CthulhuIntroductionStop() {
    if (stats && stats->cthulhuActive) return;
    StopRoutine("Cthulhu1");
    StopRoutine("Cthulhu2");
    // With every step flag down, CthulhuOKButtonClick matches no branch.
    cthulhuBool1 = cthulhuBool2 = cthulhuBool3 = cthulhuBool4 = cthulhuBool5 = cthulhuBool6 = false;
    Show(cthulhuEggImage, false);
    Show(cthulhuImage, false);
    Show(cthulhuOKButton, false);
}

// The flag that is set names the step now showing, and the call moves on to the one after it:
// cthulhuBool3, for example, leads to Cthulhu4. Each step clears its predecessor's flag, so one
// call advances one step.
void Help::CthulhuOKButtonClick() {
    if (cthulhuBool1) StartRoutine("Cthulhu2");
    else if (cthulhuBool2) Cthulhu3();
    else if (cthulhuBool3) Cthulhu4();
    else if (cthulhuBool4) StartRoutine("Cthulhu5");
    else if (cthulhuBool5) StartRoutine("Cthulhu6");
}

void Help::CthulhuOKButtonCick2() { Cthulhu7(); }

platform::Routine Help::Cthulhu1() {
    cthulhuPostMonkeyApocalypseStarted = true;
    co_await platform::Wait(kEggDelay);
    while (helpActive) co_await platform::Wait(kLockPoll);
    // No wait lies between the last test of the lock and this line, so no other routine can take
    // it in between. Comments and hints then hold back until Cthulhu7.
    helpActive = true;
    co_await platform::Wait(kEggLead);

    cthulhuBool1 = true;
    // Stays off across the steps that share this box; Cthulhu4 turns it on again.
    Interactable(textBox12Button, false);
    Show(textBox12, true);
    SlideHelpPanelIn();
    Show(cthulhuEggImage, true);
    Show(cthulhuOKButton, true);
    Write(helpDisplayLarge,
          "It looks like RoboMonkey left some sort an egg behind. It's definitely not looking of this world. \n\nI "
          "wonder if we can take special care of it and see what it hatches into");
}

// The egg's step is over as soon as it hatches: a second press during the hatching does nothing.
platform::Routine Help::Cthulhu2() {
    cthulhuBool1 = false;
    Show(cthulhuOKButton, false);
    Write(helpDisplayLarge, "Wait! I think it's already hatching!");
    co_await platform::Wait(kHatching);

    // The OK button is still hidden here, so the call that leads on to Cthulhu3 has to come from
    // elsewhere than a press of it.
    cthulhuBool2 = true;
    Show(cthulhuEggImage, false);
    Show(cthulhuImage, true);
    Write(helpDisplayLarge, "");
    if (stats) stats->StartCthulhu();
    co_await platform::Wait(kHatched);
    Write(helpDisplayLarge,
          "<color=#098100ff>Hello Zoo Keepers! I am the mighty Cthulhu, I come from the deepest and darkest reaches of "
          "the ocean. \n\nI think we can get along, so long as you keep Cthulhu happy and fed. Click the new cthulhu "
          "button on the bottom bar </color>");
}

void Help::Cthulhu3() {
    // Hidden while the panel is explained; Cthulhu4 brings it back before moving on.
    Show(cthulhuPanelCloseButton, false);
    cthulhuBool2 = false;
    cthulhuBool3 = true;
    // The last sibling is drawn on top, which keeps the help text above the panels beside it.
    if (helpPanel) helpPanel->SetAsLastSibling();
    Show(cthulhuOKButton, true);
    Show(zoeNormal, false);
    Write(helpDisplayLarge,
          "<color=#098100ff>This is the Cthulhu panel, You will notice that I produce one gem every 24 hours for you. "
          "\n\nThe bigger I get, the more gems I can produce, and eventually you and I can team up to rule the "
          "world</color>");
}

// Opening the animal summary closes the Cthulhu panel first, and that close comes back here with
// the next step already set.
void Help::Cthulhu4() {
    Show(cthulhuPanelCloseButton, true);
    cthulhuBool3 = false;
    // Must be set before AnimalSummaryOpen: with cthulhuBool3 still set, the close it causes would
    // enter Cthulhu4 again instead of starting Cthulhu5.
    cthulhuBool4 = true;
    Show(cthulhuOKButton, false);
    SlideHelpPanelOut();
    Interactable(textBox12Button, true);
    Show(cthulhuImage, false);
    Show(textBox12, false);
    if (uiManager) uiManager->AnimalSummaryOpen();
}

platform::Routine Help::Cthulhu5() {
    cthulhuBool4 = false;
    cthulhuBool5 = true;
    co_await platform::Wait(kToggleDelay);
    if (stats) {
        // The summary is updated before its slider is shown. The explanation follows 1 s later, 3
        // s after the step began.
        stats->WeightUpdateSummary();
        Show(stats->sacrificeToggleObject, true);
        Show(stats->weightSummarySliderObject, true);
    }
    co_await platform::Wait(kToggleShown);
    Show(zoeNormal, true);
    Show(cthulhuHelpPanel, true);
    if (cthulhuHelpPanel) cthulhuHelpPanel->SetAsLastSibling();
    Write(cthulhuHelpTextbox,
          "The sacrifice button is a toggle for you to decide whether you want to sell animals, or sacrifice them to "
          "me, the mighty Cthulhu. \n\nClick the toggle and see it change the sell buttons to sacrifice buttons for "
          "some animals");
}

// The switch's step is over at the first press: a second press during the pause does nothing.
platform::Routine Help::Cthulhu6() {
    cthulhuBool5 = false;
    Write(cthulhuHelpTextbox, "");
    co_await platform::Wait(kAcceptsDelay);
    cthulhuBool6 = true;
    Show(cthulhuOkButton2, true);
    Write(cthulhuHelpTextbox,
          "For now, I can only accept small animals. The largest animal I can consume... I mean adopt, is a snake. "
          "\n\nContinue sacrificing animals, and I will be able to accept better animals as well as produce more "
          "gems");
}

// The help panel already slid out in Cthulhu4, so only the separate help box is left to hide.
void Help::Cthulhu7() {
    Show(cthulhuOkButton2, false);
    Show(cthulhuHelpPanel, false);
    cthulhuBool6 = false;
    cthulhuTutorialFinished = true;
    // Frees the lock taken in Cthulhu1; routines polling it can go on at their next test.
    helpActive = false;
}
