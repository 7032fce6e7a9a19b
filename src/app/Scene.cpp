#include "app/Scene.h"

#include "achievements/Achievements.h"
#include "interface/AnimalToolTips.h"
#include "interface/AudioUnit.h"
#include "interface/Glow.h"
#include "interface/PinchZoom.h"
#include "interface/Help.h"
#include "interface/UIManager.h"
#include "persistence/Notifications.h"
#include "persistence/SaveLoad.h"
#include "platform/DataFolder.h"
#include "progression/Boosts.h"
#include "progression/Challenge.h"
#include "progression/Events.h"
#include "progression/RareAnimals.h"
#include "progression/Species.h"
#include "progression/Trader.h"
#include "simulation/AnimalUnlock.h"
#include "simulation/Build.h"
#include "simulation/GameTime.h"
#include "simulation/ItemManager.h"
#include "simulation/Money.h"
#include "simulation/NumberConverter.h"
#include "simulation/OpenZoo.h"
#include "simulation/SpeedControl.h"
#include "simulation/Stats.h"
#include "simulation/TextColorChanger.h"
#include "simulation/UIUpdates.h"
#include "simulation/UpgradeManager2.h"
#include "simulation/Visitors.h"

namespace app {

using platform::ScreenObject;

void Scene::Build(platform::Engine& engine, const SceneOptions& options) {
    ScreenObject& root = engine.root();
    // The start steps run by class in this order (pinch zoom and glow join between the listed
    // classes when they come); the others start afterwards in scene order.
    engine.SetStartOrder({typeid(ItemManager), typeid(Money), typeid(PinchZoom), typeid(Species), typeid(SpeedControl),
                          typeid(Stats), typeid(TextColorChanger), typeid(Trader), typeid(UIManager), typeid(Events),
                          typeid(GameTime), typeid(Glow), typeid(Help), typeid(Boosts), typeid(::Build),
                          typeid(UIUpdates), typeid(Achievements)});

    background = BuildBackground(engine, root);
    // Services and zoo-wide components first: the formatter must be registered before anything
    // formats a text.
    ScreenObject* systems = root.AddChild("Systems");
    numberConverter = engine.Add<NumberConverter>(systems);
    rareAnimals = engine.Add<RareAnimals>(systems);
    species = engine.Add<Species>(systems);
    challenge = engine.Add<Challenge>(systems);
    events = engine.Add<Events>(systems);
    BuildAnimalControllers(*events);
    trader = engine.Add<Trader>(systems);
    help = engine.Add<Help>(systems);
    uiManager = engine.Add<UIManager>(systems);
    achievements = engine.Add<Achievements>(systems);
    upgradeManager2 = engine.Add<UpgradeManager2>(systems);
    topBar = BuildTopBar(root);
    money = engine.Add<Money>(topBar.bar);
    stats = engine.Add<Stats>(systems);
    uiUpdates = engine.Add<UIUpdates>(systems);
    boosts = engine.Add<Boosts>(systems);
    visitors = engine.Add<Visitors>(systems);
    saveLoad = engine.Add<SaveLoad>(systems);

    speedBar = BuildSpeedBar(engine, root, *boosts);
    multiplierBar = BuildMultiplierBar(engine, root, *help, *stats);
    visitorsArea = BuildVisitorsArea(root, *visitors);
    werewolfBadge = BuildWerewolfBadge(root, *rareAnimals);
    escapedAnimals = BuildEscapedAnimals(root, topBar, *events);

    zooList = BuildZooList(root);
    animalUnlock = engine.Add<AnimalUnlock>(zooList.scrollView);
    const SpeciesRowRefs rowRefs{rareAnimals, stats, challenge, events, species, uiUpdates, uiManager, money,
                                 animalUnlock, upgradeManager2};
    for (int k = 0; k < 40; ++k) rows[k] = BuildSpeciesRow(engine, *zooList.content, k, rowRefs);
    zooList.allSpeciesOwnedPanel = BuildAllSpeciesOwnedPanel(*zooList.content);
    // The species' upgrade panel opens over the zoo list; the message panels come over it.
    upgradePanel = BuildUpgradePanel(root, *upgradeManager2, *uiManager);
    improvements = BuildImprovements(engine, root, *help);

    // Saving, loading, time away and notifications.
    audioUnit = engine.Add<AudioUnit>(systems);
    animalToolTips = engine.Add<AnimalToolTips>(systems);
    notifications = engine.Add<Notifications>(systems);
    gameTime = engine.Add<GameTime>(systems);

    // The panels of the bottom bar, the signs first (with the click-off overlay behind them).
    signs = BuildSigns(root, *uiManager, *trader);
    openZoo = engine.Add<OpenZoo>(signs.openZoo.sign);
    signs.openZoo.openButton->AddListener([z = openZoo] { z->OpenZooFunction(); });
    bottomPanels = BuildBottomPanels(root, *uiManager, *audioUnit);
    settings = BuildSettingsPanel(root, *uiManager, *audioUnit, *help);
    sound = BuildSoundSwitches(*settings.settings.panel, *audioUnit);

    services = BuildServicesSettings(root, settings, *saveLoad, *uiUpdates, *achievements);

    savePanels = BuildSavePanels(root, *saveLoad);
    welcomeScreen = BuildWelcomeScreen(root, *help, *uiManager, *openZoo, *animalUnlock);
    timeAway = BuildTimeAway(root, *gameTime, *uiManager);
    backupLine = BuildBackupLine(root, *saveLoad);

    if (options.developer) cheats = BuildDeveloperCheats(root, *rows[0].buySell);
    bottomBar = BuildBottomBar(root, *uiManager, *uiUpdates);
    tradingPostPanel = BuildTradingPostPanel(engine, bottomPanels.tradingPost, *bottomBar.tradingPostButton, *trader);
    // The panels that cover the whole screen, then the overlays over them.
    rareAnimalsPanel = BuildRareAnimalsPanel(root, *rareAnimals, *uiManager, *audioUnit);
    AddMenuAnimators(background, rows, rareAnimals->animalImage);
    sellZoo = BuildSellZooPanel(root, *stats, *uiManager);
    cthulhu = BuildCthulhu(root, rows, *stats, *uiManager, options.developer);
    statistics = BuildStatisticsPanel(root, *stats, *uiManager, *audioUnit);
    overlays = BuildOverlays(root, *uiManager, *audioUnit);
    challengePanels = BuildChallengePanels(overlays, topBar, *challenge, *stats, *uiManager, options.developer);
    pickRareAnimalPanel = BuildPickRareAnimalPanel(*overlays.pickRareAnimal.panel, *rareAnimals);
    speciesDetailPanel = BuildSpeciesDetailPanel(*overlays.animalDetail.panel, *overlays.speciesUnlock.panel,
                                                 *bottomPanels.animalSummary.panel, rows, *species, *uiManager);
    animalStatsToolTip = BuildAnimalStatsToolTip(*bottomPanels.animalSummary.panel, *animalToolTips);
    giftPanels = BuildGiftPanels(root, *uiManager);
    giftClaims = BuildGiftClaims(giftPanels, *events, *uiManager);
    statuePanel = BuildStatuePanel(*overlays.statue.panel, *events);
    boostsPanel = BuildBoostsPanel(root, bottomPanels.boosts, giftPanels.animalDonation, topBar, *boosts);
    achievementReward =
        BuildAchievementReward(bottomPanels.achievements, giftPanels.achievementReward, *achievements, *uiManager);
    // The mascot talks over every panel; the achievement toast over her.
    helpPanel = BuildHelpPanel(root, *help, *uiManager);
    tutorialArrows = BuildTutorialArrows(rows[0], upgradePanel);
    story = BuildStoryPanels(root, helpPanel, cthulhu, *help);
    achievementDisplay = BuildAchievementDisplay(root, topBar, *achievements);
    achievementsPanel = BuildAchievementsPanel(engine, bottomPanels, *achievements, *uiManager);
    infoToolTips = BuildInfoToolTips(engine, *systems, *bottomPanels.boosts.panel->Find("Boost2"),
                                     {rareAnimalsPanel.panel, sellZoo.panel, bottomPanels.tradingPost.panel,
                                      statistics.panel, improvements.panel, bottomPanels.animalSummary.panel,
                                      overlays.statue.panel, overlays.challengeStart.panel, bottomPanels.boosts.panel,
                                      upgradePanel.panel});
    // The outside services' screens: a video or the offerwall plays over everything.
    rewardedVideo = BuildRewardedVideo(engine, root, giftClaims, *boosts, *events);
    offerwall = BuildOfferwall(engine, root, bottomPanels.boosts, *boosts);
    ratePrompt = BuildRatePrompt(helpPanel, settings, *help);
    // Every settings control is in place: the sub-panels go over them.
    KeepSettingsSubPanelsInFront(settings);
    // The consent question over the zoo and the mascot: it is answered first.
    consent = BuildConsentPanel(root, *saveLoad);
    // In front of everything: the player learns first that nothing will be saved.
    dataFolderNotice = BuildDataFolderNotice(root, platform::DataFolderProblem());

    WireReferences();
}

std::vector<ItemManager*> Scene::SpeciesItems() const {
    std::vector<ItemManager*> items;
    for (const SpeciesRowView& row : rows) items.push_back(row.item);
    return items;
}

}  // namespace app
