/*
 * Declares the object that holds handles to one built game scene: a view for each group of screen
 * objects and a plain pointer for each scene-wide component. Build fills them on the engine it is
 * given and finishes by wiring the features together; ForEachReference then walks the handles by
 * name. The class-wide fields of the game live outside the scene, so Game calls ResetStatics
 * before each build. For a backup restore Game drops the engine, assigns a fresh Scene and builds
 * again, since the old handles point into the engine that is gone.
 */
#pragma once
// The scene: the composition root. It builds every feature's screen objects through the feature's
// builder (src/app/scene/), creates the scene-wide components, all in scene order, and wires the
// references between features. Built on a fresh engine; a scene can be built anew in the same
// process.
#include <array>
#include <string>
#include <vector>

#include "app/scene/AchievementDisplay.h"
#include "app/scene/AchievementReward.h"
#include "app/scene/AchievementsPanel.h"
#include "app/scene/Background.h"
#include "app/scene/BackupLine.h"
#include "app/scene/BottomBar.h"
#include "app/scene/BoostsPanel.h"
#include "app/scene/BottomPanels.h"
#include "app/scene/ConsentPanel.h"
#include "app/scene/CthulhuPanel.h"
#include "app/scene/DataFolderNotice.h"
#include "app/scene/DeveloperCheats.h"
#include "app/scene/GiftClaims.h"
#include "app/scene/GiftPanels.h"
#include "app/scene/HelpPanel.h"
#include "app/scene/Improvements.h"
#include "app/scene/InfoToolTips.h"
#include "app/scene/MultiplierBar.h"
#include "app/scene/OfferwallPanels.h"
#include "app/scene/OpenZooArea.h"
#include "app/scene/ChallengePanels.h"
#include "app/scene/Overlays.h"
#include "app/scene/PickRareAnimalPanel.h"
#include "app/scene/RareAnimalsPanel.h"
#include "app/scene/RatePrompt.h"
#include "app/scene/RewardedVideoPanels.h"
#include "app/scene/SavePanels.h"
#include "app/scene/SellZooPanel.h"
#include "app/scene/ServicesSettings.h"
#include "app/scene/SettingsPanel.h"
#include "app/scene/SoundSwitches.h"
#include "app/scene/Signs.h"
#include "app/scene/SpeciesDetailPanel.h"
#include "app/scene/SpeciesRow.h"
#include "app/scene/SpeedBar.h"
#include "app/scene/StatuePanel.h"
#include "app/scene/StoryPanels.h"
#include "app/scene/Statistics.h"
#include "app/scene/TimeAway.h"
#include "app/scene/AnimalStatsToolTip.h"
#include "app/scene/TopBar.h"
#include "app/scene/TradingPostPanel.h"
#include "app/scene/TutorialArrows.h"
#include "app/scene/UpgradePanel.h"
#include "app/scene/WelcomeScreen.h"
#include "app/scene/WerewolfBadge.h"
#include "app/scene/EscapedAnimals.h"
#include "app/scene/ZooList.h"
#include "platform/Engine.h"

// Forward declarations are enough because the scene only stores pointers to these classes. They
// stand outside namespace app, as the classes are global.
class NumberConverter;
class Money;
class Stats;
class SaveLoad;
class UIUpdates;
class Boosts;
class RareAnimals;
class Species;
class Challenge;
class Events;
class Trader;
class Help;
class UIManager;
class Achievements;
class UpgradeManager2;
class Visitors;
class OpenZoo;
class AnimalUnlock;
class ItemManager;
class GameTime;
class Notifications;
class AudioUnit;
class AnimalToolTips;

namespace app {

// Game keeps these options in its configuration, so a scene rebuilt for a backup restore gets the
// same ones. The flag also goes to the builders of the cthulhu and challenge panels.
struct SceneOptions {
    bool developer = false;  // shows the developer cheat buttons
};

class Scene {
public:
    // Restores every class-wide field of the game to its declared value (before a build).
    static void ResetStatics();
    static void ResetSaveLoadStatics();
    // Expects a fresh engine and a Scene not built before. The order of its steps matters twice:
    // later builders take views and components made earlier, and panels meant to cover others are
    // built after them. WireReferences comes last, when every handle is set.
    void Build(platform::Engine& engine, const SceneOptions& options);

    // What the builders made, in scene order.
    BackgroundView background;
    // Built before the Money component, which is attached to its bar.
    TopBarView topBar;
    SpeedBarView speedBar;
    MultiplierBarView multiplierBar;
    VisitorsAreaView visitorsArea;
    WerewolfBadgeView werewolfBadge;
    EscapedAnimalsView escapedAnimals;
    // Its scroll view carries the AnimalUnlock component and its content holds the species rows,
    // so it comes before both.
    ZooListView zooList;
    // The index is the species number, 0 to 39, as passed to BuildSpeciesRow. Later builders, such
    // as those of the tutorial arrows and the species detail panel, use the rows, so all 40 are
    // built first.
    std::array<SpeciesRowView, 40> rows{};
    UpgradePanelView upgradePanel;
    ImprovementsView improvements;
    // The OpenZoo component sits on one of these signs, so it is created after them, apart from
    // most other components.
    SignsView signs;
    // Several features fill these panels later: the trading post, boosts, achievements and the
    // animal summary each build into or from them.
    BottomPanelsView bottomPanels;
    // The sound switches, services and rate prompt builders are handed this view too. Only after
    // them does Build bring the sub-panels to the front, so a new settings control belongs before
    // that step.
    SettingsPanelView settings;
    SoundSwitchesView sound;
    ServicesSettingsView services;
    SavePanelsView savePanels;
    WelcomeScreenView welcomeScreen;
    // Built almost last so that it lies over the zoo and the mascot; only the data folder notice
    // comes after it.
    ConsentPanelView consent;
    TimeAwayView timeAway;
    BackupLineView backupLine;
    DeveloperCheatsView cheats;  // empty without the developer option
    BottomBarView bottomBar;
    TradingPostPanelView tradingPostPanel;
    RareAnimalsPanelView rareAnimalsPanel;
    SellZooPanelView sellZoo;
    CthulhuView cthulhu;
    StatisticsPanelView statistics;
    // Holds the panels that the challenge, rare animal choice, species detail and statue builders
    // work on, so it is built before them.
    OverlaysView overlays;
    ChallengePanelsView challengePanels;
    PickRareAnimalPanelView pickRareAnimalPanel;
    SpeciesDetailPanelView speciesDetailPanel;
    AnimalStatsToolTipView animalStatsToolTip;
    // Shared by the gift claims, the boosts panel and the achievement reward, which are built
    // after it.
    GiftPanelsView giftPanels;
    GiftClaimsView giftClaims;
    StatuePanelView statuePanel;
    BoostsPanelView boostsPanel;
    AchievementRewardView achievementReward;
    // The story panels and the rate prompt are built from this view and have to follow it.
    HelpPanelView helpPanel;
    TutorialArrowsView tutorialArrows;
    StoryPanelsView story;
    AchievementDisplayView achievementDisplay;
    RewardedVideoView rewardedVideo;
    OfferwallView offerwall;
    RatePromptView ratePrompt;
    AchievementsPanelView achievementsPanel;
    InfoToolTipsView infoToolTips;
    // Built last so that it is in front of everything. On a backup restore Game carries over
    // whether it was showing, so a closed notice stays closed.
    DataFolderNoticeView dataFolderNotice;

    // The scene-wide components.
    NumberConverter* numberConverter = nullptr;
    // Like the other component pointers, null until Build runs and not owned by the scene: nothing
    // here deletes them.
    RareAnimals* rareAnimals = nullptr;
    Species* species = nullptr;
    Challenge* challenge = nullptr;
    Events* events = nullptr;
    Trader* trader = nullptr;
    Help* help = nullptr;
    UIManager* uiManager = nullptr;
    Achievements* achievements = nullptr;
    UpgradeManager2* upgradeManager2 = nullptr;
    Money* money = nullptr;
    Stats* stats = nullptr;
    UIUpdates* uiUpdates = nullptr;
    Boosts* boosts = nullptr;
    Visitors* visitors = nullptr;
    // Game reaches the save through this pointer for the backup line and the restore, so it must
    // be set before Game::StartUp is called.
    SaveLoad* saveLoad = nullptr;
    OpenZoo* openZoo = nullptr;
    // Created before the rows, because the references handed to every row include it.
    AnimalUnlock* animalUnlock = nullptr;
    AudioUnit* audioUnit = nullptr;
    AnimalToolTips* animalToolTips = nullptr;
    Notifications* notifications = nullptr;
    GameTime* gameTime = nullptr;

    // The species rows' own components, in species order.
    std::vector<ItemManager*> SpeciesItems() const;

    // Every screen object and component the scene holds, the views' named by view
    // ("sellZoo.confirmPanel", "rows[3].buy").
    template <class Visit>
    void ForEachReference(Visit&& visit) const;

private:
    // The references between features, once everything is built (SceneWiring.cpp).
    void WireReferences();
    // The wiring steps take no arguments: they work on the scene's own members, which Build has
    // filled by the time it calls WireReferences.
    void WireZooDisplays();
    void WireImprovements();
    void WireWelcomeScreen();
    void WireRareAnimals();
    void WireStats();
    void WireSpeciesLists();
    void WireAnimalUnlock();
    void WireSaveLoad();
    void WireGameTime();
    void WireAchievements();
    void WireUpgrades();
    void WireUIManager();
    void WireBottomBar();
    void WireHelp();
    void WireHelpPanel();
    void WireTutorial();
    void WireTrader();
    void WireGifts();
    void WireEvents();
    void WireBoosts();
    void WireChallenge();
    void WireSpecies();
    void WireZooBackground();
};

// Defined in the header because it is a template over the visitor. The visitor is called with a
// name and a pointer, and must accept null: before Build the component pointers are null and are
// still reported.
template <class Visit>
void Scene::ForEachReference(Visit&& visit) const {
    // Makes the callback for one view, which puts the view's name and a dot before each name it
    // receives: sellZoo and confirmPanel give sellZoo.confirmPanel. The view name is captured by
    // value because the parameter ends when this lambda returns; visit is captured by reference,
    // so the callback must not be kept after the walk.
    auto in = [&visit](const std::string& view) {
        return [&visit, view](const std::string& name, const void* pointer) { visit(view + "." + name, pointer); };
    };
    // The list is kept by hand. A view added to the class but not here still compiles, and the
    // visitor simply never sees it.
    background.ForEachReference(in("background"));
    topBar.ForEachReference(in("topBar"));
    speedBar.ForEachReference(in("speedBar"));
    multiplierBar.ForEachReference(in("multiplierBar"));
    visitorsArea.ForEachReference(in("visitorsArea"));
    werewolfBadge.ForEachReference(in("werewolfBadge"));
    escapedAnimals.ForEachReference(in("escapedAnimals"));
    zooList.ForEachReference(in("zooList"));
    // The index becomes part of the prefix, from rows[0] to rows[39], so row 3 reports names such
    // as rows[3].buy.
    for (std::size_t k = 0; k < rows.size(); ++k) rows[k].ForEachReference(in("rows[" + std::to_string(k) + "]"));
    upgradePanel.ForEachReference(in("upgradePanel"));
    improvements.ForEachReference(in("improvements"));
    signs.ForEachReference(in("signs"));
    bottomPanels.ForEachReference(in("bottomPanels"));
    settings.ForEachReference(in("settings"));
    sound.ForEachReference(in("sound"));
    services.ForEachReference(in("services"));
    savePanels.ForEachReference(in("savePanels"));
    welcomeScreen.ForEachReference(in("welcomeScreen"));
    consent.ForEachReference(in("consent"));
    timeAway.ForEachReference(in("timeAway"));
    backupLine.ForEachReference(in("backupLine"));
    // Called with or without the developer option; without it the view is still in its default
    // state.
    cheats.ForEachReference(in("cheats"));
    bottomBar.ForEachReference(in("bottomBar"));
    tradingPostPanel.ForEachReference(in("tradingPostPanel"));
    cthulhu.ForEachReference(in("cthulhu"));
    rareAnimalsPanel.ForEachReference(in("rareAnimalsPanel"));
    sellZoo.ForEachReference(in("sellZoo"));
    statistics.ForEachReference(in("statistics"));
    overlays.ForEachReference(in("overlays"));
    challengePanels.ForEachReference(in("challengePanels"));
    pickRareAnimalPanel.ForEachReference(in("pickRareAnimalPanel"));
    speciesDetailPanel.ForEachReference(in("speciesDetailPanel"));
    animalStatsToolTip.ForEachReference(in("animalStatsToolTip"));
    giftPanels.ForEachReference(in("giftPanels"));
    giftClaims.ForEachReference(in("giftClaims"));
    statuePanel.ForEachReference(in("statuePanel"));
    boostsPanel.ForEachReference(in("boostsPanel"));
    achievementReward.ForEachReference(in("achievementReward"));
    helpPanel.ForEachReference(in("helpPanel"));
    tutorialArrows.ForEachReference(in("tutorialArrows"));
    story.ForEachReference(in("story"));
    achievementDisplay.ForEachReference(in("achievementDisplay"));
    rewardedVideo.ForEachReference(in("rewardedVideo"));
    offerwall.ForEachReference(in("offerwall"));
    ratePrompt.ForEachReference(in("ratePrompt"));
    achievementsPanel.ForEachReference(in("achievementsPanel"));
    infoToolTips.ForEachReference(in("infoToolTips"));
    dataFolderNotice.ForEachReference(in("dataFolderNotice"));
    // The components have no view, so their names carry no prefix. They reach the visitor with
    // their own pointer types, while views pass const void*; a visitor taking const void* handles
    // both, and the conversion works with the forward declarations alone.
    visit("numberConverter", numberConverter);
    visit("rareAnimals", rareAnimals);
    visit("species", species);
    visit("challenge", challenge);
    visit("events", events);
    visit("trader", trader);
    visit("help", help);
    visit("uiManager", uiManager);
    visit("achievements", achievements);
    visit("upgradeManager2", upgradeManager2);
    visit("money", money);
    visit("stats", stats);
    visit("uiUpdates", uiUpdates);
    visit("boosts", boosts);
    visit("visitors", visitors);
    visit("saveLoad", saveLoad);
    visit("openZoo", openZoo);
    visit("animalUnlock", animalUnlock);
    visit("audioUnit", audioUnit);
    visit("animalToolTips", animalToolTips);
    visit("notifications", notifications);
    visit("gameTime", gameTime);
}

}  // namespace app
