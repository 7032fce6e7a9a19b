// The panels shown and hidden at once: the overlays, the settings sub-panels, the sell panel's
// opening and the upgrade panel's close.
#include <algorithm>

#include "interface/AudioUnit.h"
#include "interface/UIManager.h"
#include "persistence/SaveLoad.h"
#include "platform/Log.h"
#include "platform/NumberText.h"
#include "platform/SceneHelpers.h"
#include "progression/Boosts.h"
#include "progression/Challenge.h"
#include "progression/Events.h"
#include "progression/RareAnimals.h"
#include "progression/Species.h"
#include "simulation/AnimalUpgradeSelector.h"
#include "simulation/IntSelect.h"
#include "simulation/ItemManager.h"
#include "simulation/Money.h"
#include "simulation/Stats.h"
#include "simulation/UpgradeManager2.h"

using platform::Show;

// An overlay or a settings sub-panel: the click effect, its flag, its panel.
void UIManager::ClickOverlay(bool& flag, platform::ScreenObject* panel, bool open) {
    // The flag comes in by reference and must be the one that belongs to the panel, since the
    // chain decides from the flag alone what to close.
    audioUnit->playClip1();
    flag = open;
    Show(panel, open);
}

// Does not clear upgradesOpen in its own body; UpgradesClose does that before calling it.
void UIManager::UpgradeManagerClose() {
    IsHiddenTrue();
    upgradeManager2->UpdateUpgradePanelStop();
    audioUnit->playClip2();
}

// Opens over whatever is showing without running the chain, so the panel below stays open and is
// there again once this one closes.
void UIManager::NotEnoughGemsPanelOpen() {
    Show(notEnoughGemsPanel, true);
    notEnoughGemsPanelBool = true;
}

void UIManager::NotEnoughGemsPanelClose() {
    Show(notEnoughGemsPanel, false);
    notEnoughGemsPanelBool = false;
}

void UIManager::StatuePanelOpen() {
    const std::vector<int>& levels = events->statueLevel;
    // Only writes a log line; the panel opens either way. Levels 6, 6 and 5 log nothing, while an
    // empty list counts as all maxed, because all_of is true for no elements.
    if (std::all_of(levels.begin(), levels.end(), [](int level) { return level == 6; }))
        platform::Log::Info("Statues Maxed");
    Show(statuePanel, true);
    statuePanelOpen = true;
    events->StatueMenuUpdate();
}

void UIManager::StatuePanelClose() {
    audioUnit->playClip1();
    Show(statuePanel, false);
    statuePanelOpen = false;
}

void UIManager::AnimalDetailPanelOpen() {
    species->animalDetailPanelOpenedOnceBool = true;
    Show(animalDetailPanel, true);
    animalDetailPanelBool = true;
    // Both mating speed calculations run before SpeciesPanelUpdate, so the panel is filled after
    // the values have been worked out again.
    boosts->MatingSpeedCalc();
    const int k = AnimalUpgradeSelector::toolTipInt;
    // With 40 rows the valid indexes are 0 to 39; for -1 or 40 the row's calculation is skipped
    // and the panel still opens.
    if (k >= 0 && k < static_cast<int>(animal.size())) animal[static_cast<std::size_t>(k)]->MatingSpeedCalc();
    species->SpeciesPanelUpdate();
}

void UIManager::AnimalDetailPanelClose() {
    // The chain tests the unlock panel first, so this matters for direct calls such as the one in
    // ChallengeBadgePanelOpen: without it the unlock panel would stay up after the detail panel
    // under it had gone.
    if (speciesUnlockPanelBool) SpeciesUnlockPanelClose();
    Show(animalDetailPanel, false);
    animalDetailPanelBool = false;
}

void UIManager::SpeciesUnlockPanelOpen() {
    Show(speciesUnlockPanel, true);
    speciesUnlockPanelBool = true;
    // The price is read once, for the species in IntSelect::speciesInt, so that must be chosen
    // before the panel opens. A price of 25 shows as "x 25".
    if (speciesUnlockPanelCostText)
        speciesUnlockPanelCostText->text =
            "x " + platform::NumberText::Format(static_cast<float>(Species::UnlockPrice(IntSelect::speciesInt)), "f0");
}

void UIManager::SpeciesUnlockPanelClose() {
    Show(speciesUnlockPanel, false);
    speciesUnlockPanelBool = false;
}

void UIManager::RareAnimalDetailPanelOpen() {
    ClickOverlay(rareAnimalDetailPanelOpen, rareAnimalDetailPanel, true);
    rareAnimals->RareAnimalDetailPanelUpdate();
}

void UIManager::RareAnimalDetailPanelClose() {
    ClickOverlay(rareAnimalDetailPanelOpen, rareAnimalDetailPanel, false);
    // The burst turns until it is stopped, so closing the panel must end the routine as well as
    // hide the burst.
    StopBurstAnimation();
    Show(burstPanel, false);
}

void UIManager::ChallengeStartPanelOpen() {
    // The chain runs only if this panel is not already open; otherwise a repeated call could close
    // the very panel it is about to show. It closes one other panel at most.
    if (!challengeStartPanelOpen) ClickOffFunction();
    ClickOverlay(challengeStartPanelOpen, challengeStartPanel, true);
    // Decided once at opening and not followed afterwards: 59 science disables the button, 60
    // enables it.
    if (challenge->doubleFossilsButton) challenge->doubleFossilsButton->interactable = Money::science >= 60;
}

void UIManager::ChallengeStartPanelClose() {
    ClickOverlay(challengeStartPanelOpen, challengeStartPanel, false);
}

void UIManager::ChallengeProgressPanelOpen() {
    // Same guard as in ChallengeStartPanelOpen: a repeated call leaves the other open panels
    // alone.
    if (!challengeProgressPanelOpen) ClickOffFunction();
    ClickOverlay(challengeProgressPanelOpen, challengeProgressPanel, true);
    challenge->ChallengeProgressPanelUpdateStart();
}

void UIManager::ChallengeProgressPanelClose() {
    // Ends the updates that the opening started, before the panel they fill is hidden.
    challenge->ChallengeProgressPanelUpdateStop();
    ClickOverlay(challengeProgressPanelOpen, challengeProgressPanel, false);
}

void UIManager::ChallengePrizeDetailPanelOpen() {
    ClickOverlay(challengePrizeDetailsPanelOpen, challengePrizeDetailPanel, true);
}

void UIManager::ChallengePrizeDetailPanelClose() {
    ClickOverlay(challengePrizeDetailsPanelOpen, challengePrizeDetailPanel, false);
}

void UIManager::ChallengeBadgePanelOpen() {
    ClickOverlay(challengeBadgePanelOpen, challengeBadgePanel, true);
    challenge->BadgeUIUpdate();
    // The detail panel comes before the badge panel in the chain, so if it stayed open the next
    // close would take it first. Closing it also closes an open species unlock panel.
    if (animalDetailPanelBool) AnimalDetailPanelClose();
}

void UIManager::ChallengeBadgePanelClose() {
    ClickOverlay(challengeBadgePanelOpen, challengeBadgePanel, false);
}

void UIManager::ChallengeStartAreYouSureOpen() {
    ClickOverlay(challengeStartAreYouSureOpen, challengeStartAreYouSurePanel, true);
    challenge->ChallengeSellZooCalc();
}

void UIManager::ChallengeStartAreYouSureClose() {
    ClickOverlay(challengeStartAreYouSureOpen, challengeStartAreYouSurePanel, false);
}

void UIManager::SellZooPanelOpen() {
    Show(sellZooPanel, true);
    // Among siblings the last one is drawn on top, so the panel covers the others under the same
    // parent.
    if (sellZooPanel) sellZooPanel->SetAsLastSibling();
    // Both confirmations are hidden before the refresh, so one left showing from an earlier visit
    // does not reappear with the panel.
    Show(sellZooAreYouSurePanel, false);
    Show(stats->tradeGemsForFossilsAreYouSurePanel, false);
    stats->SellZooCalc();
}

void UIManager::HelpPanelOpen() {
    // The chain is not run for the settings sub-panels, so the settings stay open underneath and
    // show again when the sub-panel closes.
    ClickOverlay(helpPanelOpen, settingsHelpPanel, true);
}

void UIManager::CreditsPanelOpen() {
    ClickOverlay(creditsPanelOpen, creditsPanel, true);
}

void UIManager::ChangeLogPanelOpen() {
    ClickOverlay(changeLogPanelOpen, changeLogPanel, true);
}

void UIManager::OtherGamesPanelOpen() {
    // Unlike the other settings sub-panels, this one opens without the click sound.
    Show(otherGamesPanel, true);
    otherGamesOpen = true;
}

// The game-services sub-panel's texts follow the sign-in state every 0.3 s while it is open.
void UIManager::GooglePlayPanelOpen() {
    ClickOverlay(googlePlayPanelOpen, googlePlayPanel, true);
    // Restarting rather than starting keeps a second tap from running two refresh loops side by
    // side.
    Restart("GooglePlayPanelUpdateFunction");
}

// Runs until GooglePlayPanelClose stops it by name; each pass hands the refresh to saveLoad and
// then waits.
platform::Routine UIManager::GooglePlayPanelUpdateFunction() {
    const platform::Wait every{0.3f};
    for (;;) {
        saveLoad->GooglePlayGamesPanelUpdate();
        co_await every;
    }
}
