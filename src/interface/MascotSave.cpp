#include "interface/MascotSave.h"

#include "interface/Help.h"
#include "interface/UIManager.h"
#include "persistence/PlayerData.h"
#include "persistence/SaveLoad.h"
#include "platform/DateTime.h"
#include "platform/SceneHelpers.h"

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
// New game

void NewGameTutorial(SaveLoad& s) {
    Help& help = *s.help;
    Help::tutorialEnable = false;
    help.Tutorial1Complete = help.Tutorial2Complete = help.Tutorial3Complete = help.TutorialCompleted = false;
    Help::tutorialDecisionClicked = false;
    help.tutorialSkipped = help.upgradeClicked = false;
    help.HelpCheck1Stop();
    help.HelpCheck1Start();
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
    Help::costumeChoice = "Deer";
    Help::llamaPicked = false;
    Help::commercialChoice1 = "Monkey";
    s.help->nextCommentTime = platform::DateTime::Now();
    Help::drinkChoice = "Pink";
}

void NewGameRating(SaveLoad& s) { s.help->userRated = false; }

// ---------------------------------------------------------------------------------------------
// New game and load

void LockTutorialControls(SaveLoad& s) {
    UIManager* ui = s.uiManager;
    if (!ui) return;
    for (int k : {2, 3, 5, 6})
        if (k < static_cast<int>(ui->bottomPanelButton.size())) Interactable(ui->bottomPanelButton[k], false);
    Show(ui->achievementButtonObject, false);
    Show(ui->statsButtonObject, false);
}

// ---------------------------------------------------------------------------------------------
// Zoo sale

void SaleHelpClosed(SaveLoad& s) {
    if (s.help) CloseHelpPanel(*s.help);
}

void SaleComments(SaveLoad& s) {
    if (s.help) s.help->SellZooCommentsStart();
}

// ---------------------------------------------------------------------------------------------
// Save copy

void CopyTo(persistence::PlayerData& d, const SaveLoad& s) {
    const Help& help = *s.help;
    d.disableComments = help.disableComments;
#define X(name) d.name = Help::name;
#include "interface/HelpFlags.inc"
#undef X
    d.costumeChoice = Help::costumeChoice;
    d.llamaPicked = Help::llamaPicked;
    d.commercialChoice1 = Help::commercialChoice1;
    d.nextCommentTime = help.nextCommentTime;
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

}  // namespace MascotSave
