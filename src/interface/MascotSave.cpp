/*
 * Carries the mascot's state between the running game and the save record, and sets it back for a
 * new game. On a load the flags are filled in first; ResumeTutorial and ResumeComments then read
 * them to decide which routines start, so they must come after. LockUnfinishedTutorial belongs
 * after ResumeTutorial, which may show buttons that it hides. The flags live in Help, partly as
 * static members and partly in the one object that SaveLoad points to.
 */
#include "interface/MascotSave.h"

#include "interface/Help.h"
#include "interface/UIManager.h"
#include "persistence/PlayerData.h"
#include "persistence/SaveLoad.h"
#include "platform/DateTime.h"
#include "platform/SceneHelpers.h"
#include "simulation/AnimalUnlock.h"
#include "simulation/OpenZoo.h"
#include "simulation/Stats.h"

using platform::Interactable;
using platform::Show;

namespace {

// The help panel's two text boxes hidden and the panel closed.
void CloseHelpPanel(Help& help) {
    Show(help.textBox12, false);
    Show(help.textBox13, false);
    help.HelpClose();
}

}  // namespace

namespace MascotSave {

// ---------------------------------------------------------------------------------------------
// Save copy

void CopyTo(persistence::PlayerData& d, const SaveLoad& s) {
    const Help& help = *s.help;
    d.disableComments = help.disableComments;
// Each name in the list becomes one assignment, so it must be a member of both PlayerData and
// Help. The same list drives the load and the new game, which keeps the three in step.
#define X(name) d.name = Help::name;
#include "interface/HelpFlags.inc"
#undef X
    d.costumeChoice = Help::costumeChoice;
    d.llamaPicked = Help::llamaPicked;
    d.commercialChoice1 = Help::commercialChoice1;
    d.nextCommentTime = Help::nextCommentTime;
    d.drinkChoice = Help::drinkChoice;
    d.tutorialEnable = Help::tutorialEnable;
    d.tutorialDecisionClicked = Help::tutorialDecisionClicked;
    d.tutorial1Complete = help.Tutorial1Complete;
    d.tutorial2Complete = help.Tutorial2Complete;
    d.tutorial3Complete = help.Tutorial3Complete;
    d.tutorialSkipped = help.tutorialSkipped;
    d.tutorialCompleted = help.TutorialCompleted;
    d.userRated = help.userRated;
}

// ---------------------------------------------------------------------------------------------
// Load

void LoadCommentSwitch(const persistence::PlayerData& R, SaveLoad& s) {
    s.help->disableComments = R.disableComments;
    if (s.help->disableComments && s.disableCommentsToggle) s.disableCommentsToggle->SetIsOnWithoutNotify(true);
}

void LoadTutorial(const persistence::PlayerData& R, SaveLoad& s) {
    Help& help = *s.help;
    Help::tutorialEnable = R.tutorialEnable;
    Help::tutorialDecisionClicked = R.tutorialDecisionClicked;
    help.Tutorial1Complete = R.tutorial1Complete;
    help.Tutorial2Complete = R.tutorial2Complete;
    help.Tutorial3Complete = R.tutorial3Complete;
    help.tutorialSkipped = R.tutorialSkipped;
    help.TutorialCompleted = R.tutorialCompleted;
}

// Tutorial2Complete is not asked: a save made between the ends of parts 1 and 3 resumes at the
// selling page either way.
void ResumeTutorial(SaveLoad& s) {
    Help& help = *s.help;
    // Species 1's panel (the tutorial's second step shows it).
    auto showSpecies1 = [&s] {
        if (s.animalUnlock) Show(s.animalUnlock->animalPanel, 1, true);
    };
    // True while the tutorial is wanted or the question is unanswered. A player who said no has
    // tutorialEnable false and the decision made, and goes on to the second test.
    if (Help::tutorialEnable || !Help::tutorialDecisionClicked) {
        if (!help.Tutorial1Complete) {
            help.ResetPanelsDefault();
            Show(s.welcomeScreenPanel, true);
        } else if (!help.Tutorial3Complete) {
            help.StartHelp2Start();
            showSpecies1();
        } else if (!help.TutorialCompleted) {
            help.TutorialEndStart();
        }
    }
    // Not an else: with part 3 done and the closing pages still to come, TutorialEnd is started
    // and the normal controls are shown as well.
    if (help.tutorialSkipped || help.Tutorial3Complete) {
        help.ActivateNormalFeatures();
        showSpecies1();
    }
}

void LoadHintsCommentsAndChoices(const persistence::PlayerData& R, SaveLoad&) {
#define X(name) Help::name = R.name;
#include "interface/HelpFlags.inc"
#undef X
    // A choice absent from the record loads as an empty string, not as a new-game choice such as
    // Deer or Pink.
    Help::drinkChoice = R.drinkChoice.value_or("");
    Help::costumeChoice = R.costumeChoice.value_or("");
    Help::llamaPicked = R.llamaPicked;
    Help::nextCommentTime = R.nextCommentTime;
    Help::commercialChoice1 = R.commercialChoice1.value_or("");
}

void LoadRating(const persistence::PlayerData& R, SaveLoad& s) { s.help->userRated = R.userRated; }

// The open zoo, the apocalypse flag and the species count must be loaded before this. At 13
// species the hint check still starts, at 14 it does not.
void ResumeComments(SaveLoad& s) {
    if (OpenZoo::zooIsOpen && !Help::monkeyApocalypse) s.help->HelpCommentTimerStart();
    if (Stats::speciesOwned <= 13) s.help->HelpCheck1Start();
}

void LockUnfinishedTutorial(SaveLoad& s) {
    if (!s.help->TutorialCompleted) LockTutorialControls(s);
}

// ---------------------------------------------------------------------------------------------
// New game

void NewGameTutorial(SaveLoad& s) {
    Help& help = *s.help;
    Help::tutorialEnable = false;
    help.Tutorial1Complete = help.Tutorial2Complete = help.Tutorial3Complete = help.TutorialCompleted = false;
    Help::tutorialDecisionClicked = false;
    // A click left over from the old game would let StartHelp1 pass its wait for the upgrade
    // button at once.
    help.tutorialSkipped = help.upgradeClicked = false;
    // Stopped first, so that a check from the old game does not run beside the new one.
    help.HelpCheck1Stop();
    help.HelpCheck1Start();
    Show(help.textBox1, false);
    CloseHelpPanel(help);
}

void NewGameComments(SaveLoad& s) {
    if (s.disableCommentsToggle) s.disableCommentsToggle->SetIsOnWithoutNotify(false);
    s.help->disableComments = false;
    const bool help7 = Help::help7Shown;  // a new game leaves the seventh hint as it is
#define X(name) Help::name = false;
#include "interface/HelpFlags.inc"
#undef X
    Help::help7Shown = help7;
}

void NewGameChoices(SaveLoad& s) {
    // The old run's sheep costume ends with it: its timer would otherwise dress the new zoo's
    // entertainer up to ten minutes later.
    s.help->StopRoutine("EntertainerSheepTimer");
    s.help->entertainerSheepActive = false;
    Help::costumeChoice = "Deer";
    Help::llamaPicked = false;
    Help::commercialChoice1 = "Monkey";
    Help::nextCommentTime = platform::DateTime::Now();
    Help::drinkChoice = "Pink";
}

void NewGameRating(SaveLoad& s) { s.help->userRated = false; }

// ---------------------------------------------------------------------------------------------
// Zoo sale

void SaleHelpClosed(SaveLoad& s) {
    if (s.help) CloseHelpPanel(*s.help);
}

void SaleComments(SaveLoad& s) {
    if (s.help) s.help->SellZooCommentsStart();
}

// ---------------------------------------------------------------------------------------------
// Shared by the orders

void LockTutorialControls(SaveLoad& s) {
    UIManager* ui = s.uiManager;
    if (!ui) return;
    // The same indices as in Help::UnlockBottomBar, which gives back what is locked here. The
    // bound check passes over buttons that a shorter bar does not have.
    for (int k : {2, 3, 5, 6})
        if (k < static_cast<int>(ui->bottomPanelButton.size())) Interactable(ui->bottomPanelButton[k], false);
    Show(ui->achievementButtonObject, false);
    Show(ui->statsButtonObject, false);
}

}  // namespace MascotSave
