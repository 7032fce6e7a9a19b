// The bottom-bar toggles and the two sign loops.
#include "interface/UIManager.h"

#include <string>

#include "achievements/Achievements.h"
#include "interface/AudioUnit.h"
#include "interface/Help.h"
#include "platform/SceneHelpers.h"
#include "platform/GameServices.h"
#include "platform/System.h"
#include "progression/Boosts.h"
#include "progression/Challenge.h"
#include "progression/Events.h"
#include "progression/RareAnimals.h"
#include "progression/Species.h"
#include "progression/Trader.h"
#include "simulation/AnimalUnlock.h"
#include "simulation/Money.h"
#include "simulation/Stats.h"
#include "simulation/UIUpdates.h"

using platform::Show;

// Routines are started and stopped by these strings, so each name must match exactly the one given
// to StopRoutine or Restart; a renamed loop has to change in both places.
UIManager::UIManager() {
    RegisterSwitchOffRoutines();
    RegisterRoutine("IdlePanelShow", [this] { return IdlePanelShow(); });
    RegisterRoutine("OpenZooButtonUpdate", [this] { return OpenZooButtonUpdate(); });
    RegisterRoutine("TradePostButtonInteractableUpdate", [this] { return TradePostButtonInteractableUpdate(); });
    RegisterRoutine("GooglePlayPanelUpdateFunction", [this] { return GooglePlayPanelUpdateFunction(); });
    RegisterRoutine("BurstAnimation", [this] { return BurstAnimation(); });
}

// The upgrade panel starts slid out.
void UIManager::Awake() {
    if (upgradePanel) upgradePanel->SetBool("isHidden", true);
}

// The current-zoo tab is the statistics panel's default.
void UIManager::Start() { statsCurrentZooOpen = true; }

// On the closing path the flag is not cleared here; the chain's closing step does that. As the
// chain takes its first open panel, a tap made while an overlay is open closes the overlay and
// leaves this panel and its flag as they were.
bool UIManager::ToggleOpens(bool& flag, const char* switchOff) {
    if (flag) {
        ClickOffFunction();
        return false;
    }
    StopRoutine(switchOff);
    ClickOffFunction();
    // Set only after the chain has run; set earlier, the chain would find this panel open and
    // could close it at once.
    flag = true;
    return true;
}

// An opening tap therefore asks for clip 2 in the chain and then clip 3 here, while a closing tap
// gets only the chain's sound.
void UIManager::ToggleOpened(int image) {
    audioUnit->playClip3();
    Tint(image, orangeColor);
}

// An index outside the list, such as the -1 that the achievements and statistics panels pass,
// changes nothing, and neither does an empty slot.
void UIManager::Tint(int image, platform::Color color) {
    if (image < 0 || image >= static_cast<int>(bottomPanelButtonImage.size())) return;
    if (platform::Image* i = bottomPanelButtonImage[static_cast<std::size_t>(image)]) i->SetColor(color);
}

// Stopping first keeps a repeated open from leaving two copies of the same endless loop running.
void UIManager::Restart(const char* routine) {
    StopRoutine(routine);
    StartRoutine(routine);
}

void UIManager::ImprovementsOpen() {
    if (!ToggleOpens(improvementsOpen, "DeactivateImprovementPanel")) return;
    Show(improvementPanel1, true);
    panelIsHiddenFalse();
    // One refresh fills in the prices for the opening view; the update started next runs until
    // ImprovementsClose stops it.
    uiUpdates->ImprovementPriceRefresh();
    uiUpdates->StartImprovementUIUpdate();
    ToggleOpened(1);
}

void UIManager::AnimalSummaryOpen() {
    if (!ToggleOpens(animalSummaryOpen, "DeactivateAnimalSummaryPanel")) return;
    Show(animalSummaryPanel1, true);
    panelIsHiddenFalse17();
    // The blank panel depends on the species owned at this moment: with 2 it is hidden, with 3 it
    // is shown.
    Show(animalUnlock->animalSummaryBlankAnimalPanel, Stats::speciesOwned >= 3);
    uiUpdates->BirthRateUpdate();
    uiUpdates->DeathRateUpdate();
    challenge->AnimalSummaryBadgeUpdate();
    // Until the skins tutorial is complete, each opening of the summary arms it again and shows
    // its intro and arrow.
    if (!species->skinsTutorialCompleteBool) {
        species->skinsTutorialActiveBool = true;
        Show(species->skinsIntroPanel, true);
        Show(species->tutorialArrow1, true);
    }
    ToggleOpened(0);
}

void UIManager::PermanentUpgradesOpen() {
    if (!ToggleOpens(permanentUpgradesOpen, "DeactivatePermanentUpgradePanel")) return;
    Show(permUpgradePanel1, true);
    panelIsHiddenFalse18();
    rareAnimals->RareAnimalUIUpdate();
    ToggleOpened(3);
}

void UIManager::BoostsOpen() {
    if (!ToggleOpens(boostsOpen, "DeactivateBoostsPanel")) return;
    Show(boostsPanel1, true);
    panelIsHiddenFalse3();
    boosts->BoostUIUpdate();
    ToggleOpened(2);
    boosts->TapJoyReadCheck();
}

void UIManager::TraderOpen() {
    if (!ToggleOpens(traderOpen, "DeactivateTradingPostPanel")) return;
    Show(tradingPostPanel1, true);
    panelIsHiddenFalse5();
    // Has to follow ToggleOpens: if the trading-post sign was open, the chain may just have run
    // TraderSignClose, which stops these same updates.
    trader->UIUpdatesStarter();
    ToggleOpened(4);
}

void UIManager::AchievementsOpen() {
    if (!ToggleOpens(achievementsOpen, "DeactivateAchievementPanel")) return;
    Show(achievementPanel1, true);
    achievements->AchievementsMethod3Start();
    achievements->AchievementUIUpdateStart();
    ToggleOpened(-1);
}

// Opening or closing, the past-zoos tab button follows the zoos sold and a current past-zoos tab
// is refilled.
void UIManager::StatsOpen() {
    if (ToggleOpens(statsOpen, "DeactivateStatsPanel")) {
        Show(statsPanel1, true);
        stats->StartStatCheck();
        ToggleOpened(-1);
    }
    if (statsPastZoosButton) statsPastZoosButton->interactable = Stats::zoosSold >= 1;
    if (statsPastZoosOpen) StatsSwitchToPastZoos();
}

// An armed attention gift is offered in place of the settings; the toggle effect plays either way.
void UIManager::SettingsOpen() {
    // The gift takes one tap: with the flag cleared, the next tap reaches the settings branches
    // below.
    if (help->settingsGiftBool) {
        events->HelpPayingAttentionGift();
        panelIsHiddenFalse6();
        help->settingsGiftBool = false;
    } else if (settingsOpen) {
        ClickOffFunction();
    } else {
        StopRoutine("DeactivateSettingsPanel");
        ClickOffFunction();
        settingsOpen = true;
        Show(settingsPanel1, true);
        help->NotificationsChecker();
        const std::string system = platform::System::PlatformName();
        Show(googlePlayButtonObject, platform::GameServices::ServesSystem(system));
    }
    audioUnit->playClip3();
}

void UIManager::ImprovementsSignOpen() {
    if (!ToggleOpens(improvementsSignOpen, "DeactivateOpenZooPanel")) return;
    Show(openZooPanel1, true);
    panelIsHiddenFalse1();
    Restart("OpenZooButtonUpdate");
    ToggleOpened(5);
}

void UIManager::TraderSignOpen() {
    if (!ToggleOpens(traderSignOpen, "DeactivateOpenTradingPostPanel")) return;
    Show(openTradingPostPanel1, true);
    panelIsHiddenFalse4();
    Restart("TradePostButtonInteractableUpdate");
    trader->UIUpdatesStarter();
    ToggleOpened(6);
}

// Has no end of its own; ImprovementsSignClose stops it by name. The button follows the cash about
// a second late at worst: 199 leaves it disabled, 200 enables it.
platform::Routine UIManager::OpenZooButtonUpdate() {
    const platform::Wait every{1.0f};
    for (;;) {
        if (openZooButton) openZooButton->interactable = Money::cash >= 200.0f;
        co_await every;
    }
}

// Works like OpenZooButtonUpdate with a higher limit: 49,999 disables the button, 50,000 enables
// it. TraderSignClose stops it.
platform::Routine UIManager::TradePostButtonInteractableUpdate() {
    const platform::Wait every{1.0f};
    for (;;) {
        if (openTradePostButton) openTradePostButton->interactable = Money::cash >= 50000.0f;
        co_await every;
    }
}
