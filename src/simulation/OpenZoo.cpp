/*
 * Runs the whole opening in one call: it checks and takes the price, sets the visitor values,
 * swaps the controls, then starts the visitor, help and gate updates.
 */
#include "simulation/OpenZoo.h"

#include "interface/Help.h"
#include "interface/UIManager.h"
#include "platform/DateTime.h"
#include "platform/Image.h"
#include "platform/SceneHelpers.h"
#include "simulation/Money.h"
#include "simulation/Stats.h"
#include "simulation/UIUpdates.h"
#include "simulation/Visitors.h"

using platform::Show;

void OpenZoo::OpenZooFunction() {
    // Leaves before anything changes; exactly 200 is enough and leaves cash at 0.
    if (Money::cash < 200.0f) return;
    uiManager->ClickOffFunction();
    uiManager->panelIsHiddenTrue1();

    Money::cash -= 200.0f;
    zooIsOpen = true;
    // Set before VisitorRestart and VisitorUIUpdate, so both run with the opening values in place.
    Visitors::visitorsBonus = 0.0f;
    Visitors::visitorsBoost = 1.0f;
    Visitors::visitorIncome = 0.1f;
    Visitors::visitorIncomeBonus = 0.0f;

    Show(improvementPanel, true);
    Show(improvementButton, false);
    Show(improvementButton2, true);
    uiManager->panelIsHiddenFalse();
    Show(visitors, true);
    Show(visitorDisplay, true);

    visitorRestart->VisitorRestart();
    uiUpdates->StartImprovementUIUpdate();
    UIManager::improvementsOpen = true;
    visitorRestart->VisitorUIUpdate();

    // The time is stamped before the timer starts, so the timer does not begin with an old one.
    help->nextCommentTime = platform::DateTime::Now();
    help->HelpCommentTimerStart();
    help->OpenZooHelp();

    if (bottomPanelButton2 && bottomPanelButton2->image())
        bottomPanelButton2->image()->SetColor({1.0f, 0.6f, 0.15f, 1.0f});
    uiUpdates->ZooGateOpenClose();
    stats->OpenZooAnalytic();
}
