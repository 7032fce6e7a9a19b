// The message lock, the help panel's boxes and faces, and the forced close.
#include "interface/Help.h"
#include "interface/UIManager.h"
#include "platform/SceneHelpers.h"

using platform::Interactable;
using platform::Show;
using platform::Write;

void Help::HelpActiveFalse() { helpActive = false; }

// Flips the switch instead of setting it, so two calls cancel out.
void Help::DisableComments() { disableComments = !disableComments; }

void Help::SlideHelpPanelIn() {
    if (uiManager) uiManager->panelIsHiddenFalse12();
}

void Help::SlideHelpPanelOut() {
    if (uiManager) uiManager->panelIsHiddenTrue12();
}

// Neither takes the helpActive lock nor moves the panel; callers take the lock first and slide the
// panel in themselves. Large leaves both panels alone, while Small swaps largePanel for
// smallPanel. Face::Normal touches no portrait, so it relies on zoeNormal already being shown.
void Help::ShowMessage(Box box, Face face, const std::string& text) {
    if (box == Box::Large) {
        Show(textBox12, true);
        Write(helpDisplayLarge, text);
    } else {
        Show(largePanel, false);
        Show(smallPanel, true);
        Show(textBox13, true);
        Write(helpDisplaySmall, text);
    }
    if (face != Face::Normal) {
        Show(zoeNormal, false);
        Show(face == Face::Happy ? zoeHappy : zoeFrustrated, true);
    }
}

// Undoes ShowMessage and needs the same box and face: a Small message closed as Large would leave
// smallPanel and textBox13 showing. Callers run it after the slide-out wait, with the lock still
// held.
void Help::RestoreIdlePanel(Box box, Face face) {
    if (box == Box::Large) {
        Show(textBox12, false);
    } else {
        Show(textBox13, false);
        Show(largePanel, true);
        Show(smallPanel, false);
    }
    if (face != Face::Normal) {
        Show(zoeNormal, true);
        Show(zoeHappy, false);
        Show(zoeFrustrated, false);
    }
}

void Help::HelpClose() { StartRoutine("HelpCloseRoutine"); }

std::vector<Help::Object> Help::PromptAnswerButtons() const {
    return {Goat,           Llama,           Goat2,        Llama2,     buttonDrinkPink,        buttonDrinkGreen,
            buttonDrinkOrange, buttonFox,    buttonTiger,  buttonBear, buttonCommercialMonkey, buttonCommercialToucan,
            RateYes,        RateNo};
}

platform::Routine Help::HelpCloseRoutine() {
    StopRoutine("HelpSpider");
    StopRoutine("HelpFrog");
    StopRoutine("HelpComments");
    // A tutorial page or a settings-gift line cut short must not hold on past the new zoo.
    StopRoutine("StartHelp1");
    StopRoutine("StartHelp2");
    StopRoutine("TutorialEnd");
    settingsGiftBool = false;
    SlideHelpPanelOut();
    nextCommentTime = platform::DateTime::Now();
    co_await platform::Wait(1.0f);

    // The lock stays as it was through the slide-out second. No co_await follows its release, so
    // the panel is reset in the same run that frees it.
    helpActive = false;
    Show(textBox12, false);
    Show(textBox13, false);
    Show(largePanel, true);
    Show(smallPanel, false);
    Interactable(textBox12Button, true);
    Show(zoeNormal, true);
    Show(zoeHappy, false);
    Show(zoeFrustrated, false);
    Show(roboMonkey, false);
    for (Object button : PromptAnswerButtons()) Show(button, false);
    HelpCommentTimerStart();
}
