// The close chain and the closing steps it runs.
#include "achievements/Achievements.h"
#include "interface/AudioUnit.h"
#include "interface/Help.h"
#include "interface/UIManager.h"
#include "platform/SceneHelpers.h"
#include "platform/System.h"
#include "progression/Boosts.h"
#include "progression/Trader.h"
#include "simulation/Stats.h"
#include "simulation/UIUpdates.h"

using platform::Show;

// Only the first open panel of this order closes; later ones stay open. A closing step may open
// another panel, which runs the chain again: that run is no back key, so the flag is taken first.
void UIManager::ClickOffFunction() {
    const bool backKey = backButtonBool;
    backButtonBool = false;
    // Panels that lie on others are tested before them: with the credits open over the settings,
    // one back key closes the credits, a second the settings, and a third, with nothing else open,
    // quits. A new panel needs its own branch, placed ahead of whatever it covers; without one,
    // the back key would quit the game while that panel is showing.
    if (statuePanelOpen) StatuePanelClose();
    else if (notEnoughGemsPanelBool) NotEnoughGemsPanelClose();
    else if (speciesUnlockPanelBool) SpeciesUnlockPanelClose();
    else if (animalDetailPanelBool) AnimalDetailPanelClose();
    else if (improvementsOpen) ImprovementsClose();
    else if (boostsOpen) BoostsClose();
    else if (traderOpen) TraderClose();
    else if (achievementsOpen) AchievementsClose();
    else if (statsOpen) StatsClose();
    else if (googlePlayPanelOpen) GooglePlayPanelClose();
    else if (helpPanelOpen) HelpPanelClose();
    else if (creditsPanelOpen) CreditsPanelClose();
    else if (changeLogPanelOpen) ChangeLogPanelClose();
    else if (otherGamesOpen) OtherGamesPanelClose();
    else if (settingsOpen) SettingsClose();
    else if (upgradesOpen) UpgradesClose();
    else if (challengeBadgePanelOpen) ChallengeBadgePanelClose();
    else if (animalSummaryOpen) AnimalSummaryClose();
    else if (pickRareAnimalPanelOpen) PickRareAnimalPanelClose();
    else if (sellZooPanelOpen) SellZooPanelClose();
    else if (rareAnimalDetailPanelOpen) RareAnimalDetailPanelClose();
    else if (permanentUpgradesOpen) PermanentUpgradesClose();
    else if (improvementsSignOpen) ImprovementsSignClose();
    else if (traderSignOpen) TraderSignClose();
    else if (stats->cthulhuPanelOpen) CthulhuClose();
    else if (welcomeBackPanelOpen) WelcomeBackPanelClose();
    else if (challengePrizeDetailsPanelOpen) ChallengePrizeDetailPanelClose();
    else if (challengeStartAreYouSureOpen) ChallengeStartAreYouSureClose();
    else if (challengeProgressPanelOpen) ChallengeProgressPanelClose();
    else if (challengeStartPanelOpen) ChallengeStartPanelClose();
    else if (backKey) platform::System::Quit();  // the back key with no panel open quits (and saves)
    // Reached whether or not anything closed, so a toggle that opens the first panel also asks for
    // this sound.
    audioUnit->playClip2();
    Show(clickOff, false);
}

// The flag drops at once, while the root stays on until the slide's delayed switch-off. The update
// is stopped here because the hidden panel would otherwise go on being refreshed.
void UIManager::ImprovementsClose() {
    improvementsOpen = false;
    panelIsHiddenTrue();
    uiUpdates->StopImprovementUIUpdate();
    Tint(1, whiteColor);
}

void UIManager::BoostsClose() {
    boostsOpen = false;
    panelIsHiddenTrue3();
    // This value is class-wide and goes back to 5 at each close, whatever it had reached while the
    // panel was open.
    Boosts::timerRefresh = 5;
    Tint(2, whiteColor);
    boosts->CashWindfallUpdateStop();
}

void UIManager::TraderClose() {
    traderOpen = false;
    panelIsHiddenTrue5();
    // Stops the same updates that TraderOpen and TraderSignOpen both start.
    trader->UIUpdatesStopper();
    Tint(4, whiteColor);
}

// The goals tab shows at the next open.
void UIManager::AchievementsClose() {
    // The tabs are reset here because AchievementsOpen shows only the root and touches neither of
    // them. There is no slide, so the root goes off immediately.
    achievementsOpen = false;
    Show(achievementAnimalPanel, false);
    Show(achievementGoalsPanel, true);
    Show(achievementPanel1, false);
    // Method 2 is stopped too, although AchievementsOpen itself starts only method 3 and the UI
    // update.
    achievements->AchievementsMethod2Stop();
    achievements->AchievementsMethod3Stop();
    achievements->AchievementUIUpdateStop();
}

// The tab flags are left alone, so the tab that was showing is still the selected one at the next
// open.
void UIManager::StatsClose() {
    statsOpen = false;
    Show(statsPanel1, false);
    stats->StopStatCheck();
}

void UIManager::GooglePlayPanelClose() {
    Show(googlePlayPanel, false);
    googlePlayPanelOpen = false;
    // The loop has no exit of its own; left running, it would go on updating the hidden panel
    // every 0.3 s.
    StopRoutine("GooglePlayPanelUpdateFunction");
}

// This is the help page inside the settings, settingsHelpPanel, and not the mascot's helpPanel
// with its own slide.
void UIManager::HelpPanelClose() {
    Show(settingsHelpPanel, false);
    helpPanelOpen = false;
}

void UIManager::CreditsPanelClose() {
    Show(creditsPanel, false);
    creditsPanelOpen = false;
}

void UIManager::ChangeLogPanelClose() {
    Show(changeLogPanel, false);
    changeLogPanelOpen = false;
}

void UIManager::OtherGamesPanelClose() {
    otherGamesOpen = false;
    Show(otherGamesPanel, false);
}

// The sub-panels are not touched: the chain reaches this step only when the flags of the
// game-services, help, credits, change-log and other-games panels are all false.
void UIManager::SettingsClose() {
    settingsOpen = false;
    Show(settingsPanel1, false);
}

// The slide-out, the end of the panel's updates and a close sound come from UpgradeManagerClose;
// run from the chain, that sound is asked for again at the chain's end.
void UIManager::UpgradesClose() {
    upgradesOpen = false;
    UpgradeManagerClose();
}

void UIManager::AnimalSummaryClose() {
    animalSummaryOpen = false;
    panelIsHiddenTrue17();
    Tint(0, whiteColor);
}

void UIManager::PickRareAnimalPanelClose() {
    Show(pickRareAnimalPanel, false);
    pickRareAnimalPanelOpen = false;
}

void UIManager::SellZooPanelClose() {
    Show(sellZooPanel, false);
    sellZooPanelOpen = false;
    // The confirmation has no branch in the chain, so it has to go together with the sell panel.
    Show(sellZooAreYouSurePanel, false);
}

void UIManager::PermanentUpgradesClose() {
    permanentUpgradesOpen = false;
    panelIsHiddenTrue18();
    Tint(3, whiteColor);
}

void UIManager::ImprovementsSignClose() {
    improvementsSignOpen = false;
    panelIsHiddenTrue1();
    Tint(5, whiteColor);
    StopRoutine("OpenZooButtonUpdate");
}

void UIManager::TraderSignClose() {
    traderSignOpen = false;
    panelIsHiddenTrue4();
    Tint(6, whiteColor);
    StopRoutine("TradePostButtonInteractableUpdate");
    // The sign has two refreshers, its own button loop and the trader's shared updates, and both
    // must end here.
    trader->UIUpdatesStopper();
}

// The side-game's panel keeps its open flag itself; closing it advances a pending introduction.
void UIManager::CthulhuClose() {
    stats->CthulhuPanelClose();
    help->CthulhuOKButtonClick();
}

void UIManager::WelcomeBackPanelClose() {
    // Without this the chain would pick the welcome-back panel again on its next run.
    welcomeBackPanelOpen = false;
    panelIsHiddenTrue7();
}
