#pragma once
// Panel navigation: the one component that opens and closes the game's panels. It owns one
// class-wide open flag a panel (the rest of the game reads them to decide whether a panel's
// refresher runs) and the close chain ClickOffFunction, which closes only the first open panel of
// a fixed order; the back key, the on-screen back control and every bottom-bar toggle run it.
//
// A panel is a root object and (for most) an animator with one bool parameter. Showing switches
// the root on and sets the parameter false; hiding sets it true and starts the panel's switch-off
// routine, which switches the root off after the panel's delay, once the slide has finished. A
// slide-in stops its panel's pending switch-off, so a panel slid in again within its delay stays.
//
// Scene references are set by the scene and never changed by code; a panel that a later feature
// builds stays null until then, and every operation on it leaves it alone.
#include <vector>

#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/Geometry.h"
#include "platform/Image.h"
#include "platform/Routine.h"
#include "platform/ScreenObject.h"
#include "platform/Text.h"

class UIUpdates;
class AudioUnit;
class Trader;
class Achievements;
class AudioUnit;
class UpgradeManager2;
class Stats;
class Help;
class Boosts;
class Events;
class RareAnimals;
class AnimalUnlock;
class Challenge;
class SaveLoad;
class Species;
class ItemManager;
struct UIManagerSlide;

class UIManager : public platform::Component {
public:
    using Animator = platform::Animator*;
    using Object = platform::ScreenObject*;

    // The panels with a slide: animator first, then the root object.
    Animator upgradePanel = nullptr;
    Object upgradePanel1 = nullptr;
    Animator improvementPanel = nullptr;
    Object improvementPanel1 = nullptr;
    Animator openZooPanel = nullptr;  // the open-zoo sign
    Object openZooPanel1 = nullptr;
    Animator settingsPanel = nullptr;
    Object settingsPanel1 = nullptr;
    Animator boostsPanel = nullptr;
    Object boostsPanel1 = nullptr;
    Animator openTradingPostPanel = nullptr;  // the trading-post sign
    Object openTradingPostPanel1 = nullptr;
    Animator tradingPostPanel = nullptr;
    Object tradingPostPanel1 = nullptr;
    Animator freeGiftPanel = nullptr;
    Object freeGiftPanel1 = nullptr;
    Animator idlePanel = nullptr;  // the welcome-back panel
    Object idlePanel1 = nullptr;
    Animator welcomePanel = nullptr;
    Object welcomePanel1 = nullptr;
    Animator statsPanel = nullptr;
    Object statsPanel1 = nullptr;
    Animator freeGiftAdPanel = nullptr;
    Object freeGiftAdPanel1 = nullptr;
    Animator dailyGiftPanel = nullptr;
    Object dailyGiftPanel1 = nullptr;
    Animator helpPanel = nullptr;  // the mascot's help panel
    Object helpPanel1 = nullptr;
    Animator achievementPanel = nullptr;
    Object achievementPanel1 = nullptr;
    Animator achievementRewardPanel = nullptr;
    Object achievementRewardPanel1 = nullptr;
    Animator animalDonationPanel = nullptr;
    Object animalDonationPanel1 = nullptr;
    Animator animalSummaryPanel = nullptr;
    Object animalSummaryPanel1 = nullptr;
    Object otherGamesPanel = nullptr;
    Object currentZooPanel = nullptr, legacyPanel = nullptr, pastZoosPanel = nullptr;  // statistics tabs
    Object sellZooAreYouSurePanel = nullptr;
    Object clickOff = nullptr;  // hidden at the end of every pass of the close chain
    Object permUpgradePanel1 = nullptr;  // the rare-animals panel: root first, then animator
    Animator permUpgradePanel = nullptr;
    // The bottom-bar buttons and their images, tinted orange while their panel is open: 0 animal
    // summary, 1 improvements, 2 boosts, 3 rare animals, 4 trading post, 5 open-zoo sign, 6
    // trading-post sign.
    std::vector<platform::Button*> bottomPanelButton;
    std::vector<platform::Image*> bottomPanelButtonImage;
    Object achievementAnimalPanel = nullptr, achievementGoalsPanel = nullptr;  // achievements tabs
    UIUpdates* uiUpdates = nullptr;
    AudioUnit* audioUnit = nullptr;
    Trader* trader = nullptr;
    Achievements* achievements = nullptr;
    Stats* stats = nullptr;
    Help* help = nullptr;
    Boosts* boosts = nullptr;
    Events* events = nullptr;
    RareAnimals* rareAnimals = nullptr;
    AnimalUnlock* animalUnlock = nullptr;
    UpgradeManager2* upgradeManager2 = nullptr;
    Challenge* challenge = nullptr;
    SaveLoad* saveLoad = nullptr;
    Species* species = nullptr;
    std::vector<ItemManager*> animal;  // the 40 species rows
    Object achievementButtonObject = nullptr, statsButtonObject = nullptr;
    platform::Color whiteColor, orangeColor, blackTextColor;  // closed tint, open tint, inactive tab text
    platform::Text *statsCurrentZooButtonText = nullptr, *statsLegacyButtonText = nullptr,
                   *statsPastZoosButtonText = nullptr;
    platform::Button* statsPastZoosButton = nullptr;
    platform::Button* openZooButton = nullptr;        // the buy buttons inside the two signs
    platform::Button* openTradePostButton = nullptr;
    Object googlePlayButtonObject = nullptr;
    Object animalSummaryPanelTransform = nullptr;     // scroll content of the animal summary
    Object zooImprovementsPanelTransform = nullptr;   // scroll content of the improvements panel
    Object pickRareAnimalPanel = nullptr, sellZooPanel = nullptr, googlePlayPanel = nullptr, creditsPanel = nullptr,
           settingsHelpPanel = nullptr, changeLogPanel = nullptr;
    // Set by the back key just before it runs the close chain; never left set after the chain.
    bool backButtonBool = false;
    Object burstPanel = nullptr, burstTransform = nullptr;  // the burst behind a new rare animal
    Object rareAnimalDetailPanel = nullptr, challengeStartPanel = nullptr, challengeProgressPanel = nullptr,
           challengePrizeDetailPanel = nullptr, challengeBadgePanel = nullptr,
           challengeStartAreYouSurePanel = nullptr, statuePanel = nullptr, animalDetailPanel = nullptr,
           speciesUnlockPanel = nullptr;
    platform::Text* speciesUnlockPanelCostText = nullptr;
    Object notEnoughGemsPanel = nullptr;
    platform::Button* googlePlayAchievementsButton = nullptr;

#define CLASS_FIELDS_LIST "interface/UIManagerFields.inc"
#include "platform/ClassFields.inc"

    UIManager();
    void Awake() override;
    void Start() override;

    // The bottom-bar toggles: an open panel closes through the close chain; a closed one stops
    // its pending switch-off, lets the chain close at most one other panel, and opens.
    void AnimalSummaryOpen();
    void ImprovementsOpen();
    void PermanentUpgradesOpen();
    void BoostsOpen();
    void TraderOpen();
    void AchievementsOpen();
    void StatsOpen();
    void SettingsOpen();
    void ImprovementsSignOpen();
    void TraderSignOpen();

    // The per-species upgrade panel: opened from a species row without closing anything.
    void IsHiddenFalse();
    void IsHiddenTrue();
    void UpgradeManagerClose();

    // Overlay panels, shown and hidden at once.
    void NotEnoughGemsPanelOpen();
    void NotEnoughGemsPanelClose();
    void StatuePanelOpen();
    void StatuePanelClose();
    void AnimalDetailPanelOpen();
    void AnimalDetailPanelClose();
    void RareAnimalDetailPanelOpen();
    void RareAnimalDetailPanelClose();
    void ChallengeStartPanelOpen();
    void ChallengeStartPanelClose();
    void ChallengeProgressPanelOpen();
    void ChallengeProgressPanelClose();
    void ChallengePrizeDetailPanelOpen();
    void ChallengePrizeDetailPanelClose();
    void ChallengeBadgePanelOpen();
    void ChallengeBadgePanelClose();
    void ChallengeStartAreYouSureOpen();
    void ChallengeStartAreYouSureClose();
    void SpeciesUnlockPanelOpen();
    void SpeciesUnlockPanelClose();
    // The sell button's opening: the panel in front without a confirmation, then the sale's
    // refresh (which marks the panel open).
    void SellZooPanelOpen();
    // The settings sub-panels, closed only by the close chain.
    void HelpPanelOpen();
    void GooglePlayPanelOpen();
    void CreditsPanelOpen();
    void ChangeLogPanelOpen();
    void OtherGamesPanelOpen();

    // The settings' outside links (their addresses are settings).
    void DiscordLink();
    void GantrymoorLink();
    void LorquayLink();
    // The statistics tabs: each shows its own tab, tints its caption and sets its flag; the
    // past-zoos tab refills its list (the first 200 zoos sold).
    void StatsSwitchToCurrentZoo();
    void StatsSwitchToLegacy();
    void StatsSwitchToPastZoos();
    // Shortcuts that open a panel scrolled to the row IntSelect::rareAnimalInt names.
    void GoToUIAnimal();
    void GoToZooImprovement();
    void GoToRareAnimal();

    // Slides: in (parameter false) and out (parameter true, then the switch-off routine).
    void panelIsHiddenFalse();
    void panelIsHiddenTrue();
    void panelIsHiddenFalse1();
    void panelIsHiddenTrue1();
    void panelIsHiddenFalse2();
    void panelIsHiddenTrue2();
    void panelIsHiddenFalse3();
    void panelIsHiddenTrue3();
    void panelIsHiddenFalse4();
    void panelIsHiddenTrue4();
    void panelIsHiddenFalse5();
    void panelIsHiddenTrue5();
    void panelIsHiddenFalse6();
    void panelIsHiddenTrue6();
    // The welcome-back panel slides in 1 s after it is asked to; dismissed sooner, it never does.
    void panelIsHiddenFalse7();
    void panelIsHiddenTrue7();
    void panelIsHiddenFalse8();
    void panelIsHiddenTrue8();
    void panelIsHiddenFalse9();
    void panelIsHiddenTrue9();
    void panelIsHiddenFalse10();
    void panelIsHiddenTrue10();
    void panelIsHiddenFalse11();
    void panelIsHiddenTrue11();
    void panelIsHiddenFalse12();
    void panelIsHiddenTrue12();
    void panelIsHiddenFalse13();
    void panelIsHiddenTrue13();
    void panelIsHiddenFalse14();
    void panelIsHiddenTrue14();
    void panelIsHiddenFalse16();
    void panelIsHiddenTrue16();
    void panelIsHiddenFalse17();
    void panelIsHiddenTrue17();
    void panelIsHiddenFalse18();
    void panelIsHiddenTrue18();

    // The burst behind a newly obtained rare animal: 1 degree every 0.016 s until stopped.
    void StartBurstAnimation();
    void StopBurstAnimation();

    // The close chain: closes the first open panel of its order (with none open, the back key
    // quits), then plays the close effect and hides the click-off overlay.
    void ClickOffFunction();
    // The chain's closing steps of the panels that have no closing operation of their own, in
    // chain order; a close button of such a panel runs its step.
    void ImprovementsClose();
    void BoostsClose();
    void TraderClose();
    void AchievementsClose();
    void StatsClose();
    void GooglePlayPanelClose();
    void HelpPanelClose();
    void CreditsPanelClose();
    void ChangeLogPanelClose();
    void OtherGamesPanelClose();
    void SettingsClose();
    void UpgradesClose();
    void AnimalSummaryClose();
    void PickRareAnimalPanelClose();
    void SellZooPanelClose();
    void PermanentUpgradesClose();
    void ImprovementsSignClose();
    void TraderSignClose();
    void CthulhuClose();
    void WelcomeBackPanelClose();

    // Timed routines of this component (started and stopped by name).
    platform::Routine IdlePanelShow();
    platform::Routine OpenZooButtonUpdate();
    platform::Routine TradePostButtonInteractableUpdate();
    platform::Routine GooglePlayPanelUpdateFunction();
    platform::Routine BurstAnimation();

private:
    // Steps 1 to 3 of a toggle: false (after running the chain) when its panel was open; else the
    // pending switch-off is stopped, the chain runs once and the flag is set.
    bool ToggleOpens(bool& flag, const char* switchOff);
    // Step 6: the toggle effect and the bottom-bar image tinted orange (none for -1).
    void ToggleOpened(int image);
    void Tint(int image, platform::Color color);
    void ClickOverlay(bool& flag, Object panel, bool open);
    void Restart(const char* routine);
    // One statistics tab shown, the other two hidden, with their captions and flags.
    void StatsTab(int tab);
    void SlideIn(const UIManagerSlide& slide);
    void SlideOut(const UIManagerSlide& slide);
    void RegisterSwitchOffRoutines();
    platform::Routine SwitchOff(const UIManagerSlide& slide);
};
