// The panels shown and hidden at once: the overlays, the settings sub-panels, the sell panel's
// opening and the upgrade panel's close.
#include <algorithm>

#include "interface/AudioUnit.h"
#include "interface/UIManager.h"
#include "persistence/SaveLoad.h"
#include "platform/Log.h"
#include "progression/Boosts.h"
#include "progression/Challenge.h"
#include "progression/Events.h"
#include "progression/RareAnimals.h"
#include "progression/Species.h"
#include "simulation/AnimalUpgradeSelector.h"
#include "simulation/ItemManager.h"
#include "simulation/Money.h"
#include "simulation/Stats.h"
#include "simulation/UpgradeManager2.h"

namespace {
void Show(platform::ScreenObject* o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

void UIManager::UpgradeManagerClose() {
    IsHiddenTrue();
    upgradeManager2->UpdateUpgradePanelStop();
    audioUnit->playClip2();
}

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
    boosts->MatingSpeedCalc();
    const int k = AnimalUpgradeSelector::toolTipInt;
    if (k >= 0 && k < static_cast<int>(animal.size())) animal[static_cast<std::size_t>(k)]->MatingSpeedCalc();
    species->SpeciesPanelUpdate();
}

void UIManager::AnimalDetailPanelClose() {
    if (speciesUnlockPanelBool) SpeciesUnlockPanelClose();
    Show(animalDetailPanel, false);
    animalDetailPanelBool = false;
}

void UIManager::SpeciesUnlockPanelClose() {
    Show(speciesUnlockPanel, false);
    speciesUnlockPanelBool = false;
}

void UIManager::RareAnimalDetailPanelOpen() {
    audioUnit->playClip1();
    rareAnimalDetailPanelOpen = true;
    Show(rareAnimalDetailPanel, true);
    rareAnimals->RareAnimalDetailPanelUpdate();
}

void UIManager::RareAnimalDetailPanelClose() {
    audioUnit->playClip1();
    rareAnimalDetailPanelOpen = false;
    Show(rareAnimalDetailPanel, false);
    StopBurstAnimation();
    Show(burstPanel, false);
}

void UIManager::ChallengeStartPanelOpen() {
    if (!challengeStartPanelOpen) ClickOffFunction();
    audioUnit->playClip1();
    challengeStartPanelOpen = true;
    Show(challengeStartPanel, true);
    if (challenge->doubleFossilsButton) challenge->doubleFossilsButton->interactable = Money::science >= 60;
}

void UIManager::ChallengeStartPanelClose() {
    audioUnit->playClip1();
    challengeStartPanelOpen = false;
    Show(challengeStartPanel, false);
}

void UIManager::ChallengeProgressPanelOpen() {
    if (!challengeProgressPanelOpen) ClickOffFunction();
    audioUnit->playClip1();
    challengeProgressPanelOpen = true;
    Show(challengeProgressPanel, true);
    challenge->ChallengeProgressPanelUpdateStart();
}

void UIManager::ChallengeProgressPanelClose() {
    challenge->ChallengeProgressPanelUpdateStop();
    audioUnit->playClip1();
    challengeProgressPanelOpen = false;
    Show(challengeProgressPanel, false);
}

void UIManager::ChallengePrizeDetailPanelOpen() {
    audioUnit->playClip1();
    challengePrizeDetailsPanelOpen = true;
    Show(challengePrizeDetailPanel, true);
}

void UIManager::ChallengePrizeDetailPanelClose() {
    audioUnit->playClip1();
    challengePrizeDetailsPanelOpen = false;
    Show(challengePrizeDetailPanel, false);
}

void UIManager::ChallengeBadgePanelOpen() {
    audioUnit->playClip1();
    challengeBadgePanelOpen = true;
    Show(challengeBadgePanel, true);
    challenge->BadgeUIUpdate();
    if (animalDetailPanelBool) AnimalDetailPanelClose();
}

void UIManager::ChallengeBadgePanelClose() {
    audioUnit->playClip1();
    challengeBadgePanelOpen = false;
    Show(challengeBadgePanel, false);
}

void UIManager::ChallengeStartAreYouSureOpen() {
    audioUnit->playClip1();
    challengeStartAreYouSureOpen = true;
    Show(challengeStartAreYouSurePanel, true);
    challenge->ChallengeSellZooCalc();
}

void UIManager::ChallengeStartAreYouSureClose() {
    audioUnit->playClip1();
    challengeStartAreYouSureOpen = false;
    Show(challengeStartAreYouSurePanel, false);
}

void UIManager::SellZooPanelOpen() {
    Show(sellZooPanel, true);
    if (sellZooPanel) sellZooPanel->SetAsLastSibling();
    Show(sellZooAreYouSurePanel, false);
    Show(stats->tradeGemsForFossilsAreYouSurePanel, false);
    stats->SellZooCalc();
}

void UIManager::HelpPanelOpen() {
    Show(settingsHelpPanel, true);
    helpPanelOpen = true;
    audioUnit->playClip1();
}

void UIManager::CreditsPanelOpen() {
    Show(creditsPanel, true);
    creditsPanelOpen = true;
    audioUnit->playClip1();
}

void UIManager::ChangeLogPanelOpen() {
    Show(changeLogPanel, true);
    changeLogPanelOpen = true;
    audioUnit->playClip1();
}

void UIManager::OtherGamesPanelOpen() {
    Show(otherGamesPanel, true);
    otherGamesOpen = true;
}

// The game-services sub-panel's texts follow the sign-in state every 0.3 s while it is open.
void UIManager::GooglePlayPanelOpen() {
    Show(googlePlayPanel, true);
    googlePlayPanelOpen = true;
    audioUnit->playClip1();
    Restart("GooglePlayPanelUpdateFunction");
}

platform::Routine UIManager::GooglePlayPanelUpdateFunction() {
    const platform::Wait every{0.3f};
    for (;;) {
        saveLoad->GooglePlayGamesPanelUpdate();
        co_await every;
    }
}
