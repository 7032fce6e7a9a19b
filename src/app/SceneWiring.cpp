// The references between features: set once every feature is built, component by component.
#include "achievements/Achievements.h"
#include "app/Scene.h"
#include "interface/AudioUnit.h"
#include "app/scene/Drawing.h"
#include "interface/AnimalToolTips.h"
#include "interface/Help.h"
#include "interface/UIManager.h"
#include "persistence/Notifications.h"
#include "persistence/SaveLoad.h"
#include "progression/Boosts.h"
#include "progression/Challenge.h"
#include "progression/Events.h"
#include "progression/RareAnimals.h"
#include "progression/Species.h"
#include "progression/Trader.h"
#include "simulation/AnimalUnlock.h"
#include "simulation/Build.h"
#include "simulation/BuyMultiplier.h"
#include "simulation/GameTime.h"
#include "simulation/Money.h"
#include "simulation/OpenZoo.h"
#include "simulation/Stats.h"
#include "simulation/UIUpdates.h"
#include "simulation/UpgradeManager2.h"
#include "simulation/Visitors.h"

namespace app {

// Connects the finished features by storing pointers to components, objects and texts in each
// other's fields. Many links run both ways, as between saveLoad and rareAnimals, so no creation
// order could satisfy them all and the wiring waits until everything exists. The Wire methods draw
// on Scene's own members and views, which must therefore be filled before the first call. Fields
// of one component are often set in several methods, grouped by feature. Run the whole sequence
// once per build: several lists are appended to and listeners are added, so a second run would
// duplicate them.
void Scene::WireReferences() {
    WireZooDisplays();
    WireImprovements();
    WireWelcomeScreen();
    WireRareAnimals();
    WireStats();
    WireSpeciesLists();
    WireAnimalUnlock();
    WireSaveLoad();
    WireGameTime();
    WireAchievements();
    WireUpgrades();
    WireUIManager();
    WireBottomBar();
    WireHelp();
    WireHelpPanel();
    WireTutorial();
    WireTrader();
    WireGifts();
    WireEvents();
    WireBoosts();
    WireChallenge();
    WireSpecies();
    WireZooBackground();
}

// Money and visitors on the top bar and the visitors area; the open-zoo sign and what it swaps.
void Scene::WireZooDisplays() {
    money->cashDisplay = topBar.cashText;
    money->scienceDisplay = topBar.gemsText;
    money->prestigePointsDisplay = topBar.fossilsText;
    help->prestigeDisplay = topBar.fossilCounter;
    visitors->rareAnimals = rareAnimals;
    // Two similar fields with different contents: visitors takes the on-screen area, while
    // visitorRestart takes the Visitors component.
    openZoo->visitors = visitorsArea.area;
    // owner() passes the object that carries the count text, not the text component itself.
    openZoo->visitorDisplay = visitorsArea.countText->owner();
    openZoo->visitorRestart = visitors;
    openZoo->help = help;
    openZoo->stats = stats;
    openZoo->uiManager = uiManager;
    openZoo->uiUpdates = uiUpdates;
    // The open-zoo sign gets only the small multiplier bar; the large one goes to help in
    // WireWelcomeScreen.
    openZoo->buyMultiplier = multiplierBar.small.bar;
}

// The improvements: what each one's purchases reach, and the refresher and the open-zoo sign that
// walk them.
void Scene::WireImprovements() {
    // Fetched once and given to every improvement, so all of them see the species in the same
    // order.
    const std::vector<ItemManager*> all = SpeciesItems();
    for (::Build* b : improvements.builds) {
        b->animal = all;
        b->uiUpdates = uiUpdates;
        b->money = money;
        b->visitors = visitors;
        b->boosts = boosts;
        b->help = help;
        b->rareAnimals = rareAnimals;
        // Improvement and cost label are appended in the same pass, which keeps the two lists
        // parallel: entry 5 of costDisplay is the label of entry 5 of build. The label pointer is
        // read now, so each improvement must already have its costDisplay.
        uiUpdates->build.push_back(b);
        uiUpdates->costDisplay.push_back(b->costDisplay);
    }
    uiUpdates->help = help;
    openZoo->improvementPanel = improvements.panel;
    // In uiManager the plain name holds the animator and the name ending in 1 holds the panel,
    // whereas openZoo's improvementPanel is the panel itself. The upgrade and help panels follow
    // the same pairing in uiManager.
    uiManager->improvementPanel = improvements.animator;
    uiManager->improvementPanel1 = improvements.panel;
    uiManager->zooImprovementsPanelTransform = improvements.content;
}

// What the tutorial hands out: the next species' row and the controls.
void Scene::WireWelcomeScreen() {
    help->animalUnlock = animalUnlock;
    help->uiManager = uiManager;
    help->buyMultiplier = multiplierBar.small.bar;
    help->buyMultiplierLarge = multiplierBar.large.bar;
    // Unlike the two bars above, this is a BuyMultiplier component, the first one on the large
    // bar. The list is indexed without a check, so the bar must have at least one multiplier.
    help->buyMultiplierScript = multiplierBar.large.multipliers[0];
}

// Sets the outgoing references of rareAnimals, except achievements, which WireAchievements adds.
// The links back to it are set by the methods of the components that hold them.
void Scene::WireRareAnimals() {
    rareAnimals->saveLoad = saveLoad;
    rareAnimals->money = money;
    rareAnimals->boosts = boosts;
    rareAnimals->uiUpdates = uiUpdates;
    rareAnimals->trader = trader;
    rareAnimals->visitors = visitors;
    rareAnimals->help = help;
    rareAnimals->audioUnit = audioUnit;
    rareAnimals->stats = stats;
    rareAnimals->uiManager = uiManager;
    rareAnimals->upgradeManager2 = upgradeManager2;
    animalToolTips->rareAnimals = rareAnimals;
    animalToolTips->challenge = challenge;
}

// Part of what stats needs comes from elsewhere: its species list from WireSpeciesLists and its
// bottomPanel from WireBottomBar.
void Scene::WireStats() {
    stats->money = money;
    stats->trader = trader;
    stats->rareAnimals = rareAnimals;
    stats->saveLoad = saveLoad;
    stats->boosts = boosts;
    stats->help = help;
    stats->uiManager = uiManager;
    stats->events = events;
    stats->challenge = challenge;
    stats->species = species;
    uiUpdates->stats = stats;
    uiUpdates->rareAnimals = rareAnimals;
    uiUpdates->animalSummaryMatingRateText = speedBar.matingRateText;
}

// Everything that walks the species rows.
void Scene::WireSpeciesLists() {
    // All the components below receive the same list in the same order, so a species index means
    // the same animal in each of them.
    const std::vector<ItemManager*> all = SpeciesItems();
    money->items = all;
    stats->animal = all;
    uiUpdates->animal = all;
    boosts->animal = all;
    saveLoad->animal = all;
    gameTime->animal = all;
    animalToolTips->animal = all;
    // Both bars have to be covered, since every multiplier button keeps its own species list.
    for (BuyMultiplier* bm : multiplierBar.small.multipliers) bm->itemManager = all;
    for (BuyMultiplier* bm : multiplierBar.large.multipliers) bm->itemManager = all;
    // Each list grows by one entry per row, so entry k comes from rows[k]. Skipping a row for just
    // one of them would shift its later entries against the others.
    for (const SpeciesRowView& row : rows) {
        uiUpdates->animalName.push_back(row.name);
        // Takes the sprite the picture has at this moment. If the picture is given another sprite
        // later, the boosts' list keeps this one.
        boosts->animalSprite.push_back(row.picture->sprite);
        // The species' own picture: the object the unlock shows, so a load shows the same one.
        saveLoad->animalObject.push_back(row.pictureObject);
        gameTime->textColorChanger.push_back(row.textColorChanger);
    }
    // Unlock label k sits on species k's cover; species 39's cover keeps its scene text.
    for (int k = 0; k < 39; ++k) uiUpdates->animalUnlockName.push_back(rows[k].coverName);
    // The animal summary's list, which the summary shortcut scrolls to a species.
    uiManager->animalSummaryPanelTransform = animalStatsToolTip.content;
}

// Picture, panel and cover are appended together for each row, so one index finds all three for
// the same species. Reordering or filtering the rows here would break the match with the species
// list.
void Scene::WireAnimalUnlock() {
    animalUnlock->animal = SpeciesItems();
    for (const SpeciesRowView& row : rows) {
        animalUnlock->animalObject.push_back(row.pictureObject);
        animalUnlock->animalPanel.push_back(row.panel);
        animalUnlock->animalPanelCover.push_back(row.cover);
    }
    animalUnlock->help = help;
    animalUnlock->visitors = visitors;
    animalUnlock->boosts = boosts;
    animalUnlock->rareAnimals = rareAnimals;
    animalUnlock->uiUpdates = uiUpdates;
    animalUnlock->uiManager = uiManager;
    animalUnlock->challenge = challenge;
    animalUnlock->achievements = achievements;
    animalUnlock->stats = stats;
    animalUnlock->upgradeManager2 = upgradeManager2;
    animalUnlock->animalSummaryBlankAnimalPanel = zooList.allSpeciesOwnedPanel;
}

void Scene::WireSaveLoad() {
    // Copies by position, so improvements.objects must be at least as long as improvements.builds,
    // and saveLoad needs a slot for each improvement.
    for (std::size_t k = 0; k < improvements.builds.size(); ++k) {
        saveLoad->improvement[k] = improvements.builds[k];
        // The object list has no entry for the first improvement, so it is shifted by one:
        // objects[5] goes to slot 4, while builds[5] stays at 5. Without the guard, k - 1 at k = 0
        // would wrap to the largest unsigned value and write far outside the array.
        if (k >= 1) saveLoad->improvementObject[k - 1] = improvements.objects[k];
    }
    saveLoad->stats = stats;
    saveLoad->uiUpdates = uiUpdates;
    saveLoad->openZoo = openZoo;
    saveLoad->visitors = visitors;
    saveLoad->boosts = boosts;
    saveLoad->trader = trader;
    saveLoad->achievements = achievements;
    saveLoad->gameTime = gameTime;
    saveLoad->animalUnlock = animalUnlock;
    saveLoad->uiManager = uiManager;
    saveLoad->rareAnimals = rareAnimals;
    saveLoad->upgradeManager2 = upgradeManager2;
    saveLoad->animalToolTips = animalToolTips;
    saveLoad->challenge = challenge;
    saveLoad->events = events;
    saveLoad->notifications = notifications;
    saveLoad->species = species;
    saveLoad->audioUnit = audioUnit;
    saveLoad->money = money;
    saveLoad->help = help;
    saveLoad->idlePanel = timeAway.welcomeBackPanel;
    // Position k in these lists marks the multiplier of ten to the power k: small[3] is 1000x and
    // large[5] is 100000x. The small bar must supply at least four entries and the large bar six.
    const auto& small = multiplierBar.small.selected;
    const auto& large = multiplierBar.large.selected;
    saveLoad->mult1ximage = small[0];
    saveLoad->mult10ximage = small[1];
    saveLoad->mult100ximage = small[2];
    saveLoad->mult1000ximage = small[3];
    saveLoad->mult1xLargeimage = large[0];
    saveLoad->mult10xLargeimage = large[1];
    saveLoad->mult100xLargeimage = large[2];
    saveLoad->mult1000xLargeimage = large[3];
    saveLoad->mult10000xLargeimage = large[4];
    saveLoad->mult100000xLargeimage = large[5];
    saveLoad->welcomeScreenPanel = welcomeScreen.panel;
    saveLoad->disableCommentsToggle = settings.commentsToggle;
    saveLoad->musicMuteButton = sound.musicToggle;
    saveLoad->soundMuteButton = sound.soundToggle;
}

// Time away and the notifications it schedules.
void Scene::WireGameTime() {
    // The species and textColorChanger lists of gameTime are not set here but in WireSpeciesLists,
    // next to the other lists that follow the rows.
    notifications->help = help;
    gameTime->rareAnimals = rareAnimals;
    gameTime->notifications = notifications;
    gameTime->saveLoad = saveLoad;
    gameTime->uiManager = uiManager;
    gameTime->audioUnit = audioUnit;
    gameTime->help = help;
    gameTime->events = events;
    gameTime->stats = stats;
}

// Works in both directions: it gives achievements what it reads, then gives achievements to the
// features that use it. The references held by animalUnlock and saveLoad are set in their own
// methods instead.
void Scene::WireAchievements() {
    Achievements* a = achievements;
    a->stats = stats;
    a->help = help;
    a->rareAnimals = rareAnimals;
    a->money = money;
    a->animal = SpeciesItems();
    // These two improvements are picked by fixed position, 1 and 21, so there must be at least 22
    // of them. Inserting or reordering improvements would make the fields point at different ones
    // without any error.
    a->drinks = improvements.builds[1];
    a->monkeyApocalypseEndImprovement = improvements.builds[21];
    boosts->achievements = a;
    challenge->achievements = a;
    events->achievements = a;
    rareAnimals->achievements = a;
    trader->achievements = a;
    uiManager->achievements = a;
    upgradeManager2->achievements = a;
}

// The per-species upgrades: the panel, its slide, and the species rows' upgrade buttons.
void Scene::WireUpgrades() {
    upgradeManager2->animal = SpeciesItems();
    upgradeManager2->uiUpdates = uiUpdates;
    upgradeManager2->rareAnimals = rareAnimals;
    upgradeManager2->help = help;
    // The slide and the panel are separate fields in uiManager, paired as for the improvement
    // panel.
    uiManager->upgradePanel = upgradePanel.slide;
    uiManager->upgradePanel1 = upgradePanel.panel;
    uiUpdates->upgradeManager2 = upgradeManager2;
    uiUpdates->orangeUpgradeButton = kUpgradeButtonOrange;
    uiUpdates->greenUpgradeButton = kUpgradeButtonGreen;
    // Appended in row order, so picture k belongs to the upgrade button of species k.
    for (const SpeciesRowView& row : rows) uiUpdates->upgradeButtonImages.push_back(row.upgradePicture);
}

// The components the panel navigation calls, the species rows and its colours; the back key's poll.
void Scene::WireUIManager() {
    // Covers the components, colours and species list only. The panels that uiManager moves or
    // shows are set by the methods of the features that own them, such as WireImprovements,
    // WireUpgrades and WireHelpPanel.
    UIManager* u = uiManager;
    u->uiUpdates = uiUpdates;
    u->audioUnit = audioUnit;
    u->trader = trader;
    u->stats = stats;
    u->help = help;
    u->boosts = boosts;
    u->events = events;
    u->rareAnimals = rareAnimals;
    u->animalUnlock = animalUnlock;
    u->upgradeManager2 = upgradeManager2;
    u->challenge = challenge;
    u->saveLoad = saveLoad;
    u->species = species;
    u->animal = SpeciesItems();
    u->googlePlayAchievementsButton = services.achievementsButton;
    u->whiteColor = kWhite;
    u->orangeColor = kOrange;
    u->blackTextColor = kDark;
    uiUpdates->uiManager = u;
}

// The bottom-bar buttons that the zoo's opening and the trading post's purchase swap.
void Scene::WireBottomBar() {
    openZoo->improvementButton = bottomBar.improvementsSignButton->owner();
    // improvementButton2 and bottomPanelButton2 refer to the same object, so a change made through
    // one field is seen through the other. improvementButton is the separate sign button.
    openZoo->improvementButton2 = bottomBar.improvementsButton->owner();
    openZoo->bottomPanelButton2 = bottomBar.improvementsButton->owner();
    trader->tradeBottomButton1 = bottomBar.tradingPostSignButton->owner();
    trader->tradeBottomButton2 = bottomBar.tradingPostButton->owner();
    // The same bar is also given to help in WireHelp, so both components act on one shared object.
    stats->bottomPanel = bottomBar.bar;
}

// What the mascot reads and changes in the zoo, and the pictures her choices put up.
void Scene::WireHelp() {
    // Help is wired in several places: the controls in WireWelcomeScreen, the boxes and faces in
    // WireHelpPanel, the tutorial's pages in WireTutorial, and the fossil counter in
    // WireZooDisplays.
    Help* h = help;
    h->animalToolTips = animalToolTips;
    h->uiUpdates = uiUpdates;
    h->rareAnimals = rareAnimals;
    h->challenge = challenge;
    h->events = events;
    h->boosts = boosts;
    h->stats = stats;
    h->gemDisplay = topBar.gemCounter;
    h->bottomPanel = bottomBar.bar;
    h->animal = SpeciesItems();
    // Copies the pointers through iterators, in the same order, so an index into build matches the
    // same index in improvements.builds. The improvements themselves are shared, not duplicated.
    h->build.assign(improvements.builds.begin(), improvements.builds.end());
    // Pictures are named by strings, here the prefix "emoji:" followed by the character to show.
    // The sheep is used twice, once for the petting zoo and once as an entertainer.
    h->pettingZooSheep = "emoji:🐑";
    h->pettingZooLlama = "emoji:🦙";
    h->drinkPink = "emoji:🍹";
    h->drinkGreen = "emoji:🍵";
    h->drinkOrange = "emoji:🧃";
    h->entertainerFox = "emoji:🦊";
    h->entertainerTiger = "emoji:🐯";
    h->entertainerBear = "emoji:🐻";
    h->entertainerSheep = "emoji:🐑";
    h->entertainerDeer = "emoji:🦌";
}

// The help panel: its slide for the panel navigation, its frames, boxes, faces and answers.
void Scene::WireHelpPanel() {
    const HelpPanelView& v = helpPanel;
    // uiManager's helpPanel is the animator, while the field of the same name in help is the panel
    // object.
    uiManager->helpPanel = v.animator;
    uiManager->helpPanel1 = v.panel;
    Help* h = help;
    h->helpPanel = v.panel;
    h->largePanel = v.largeFrame;
    h->smallPanel = v.smallFrame;
    h->zoeNormal = v.faceNormal;
    h->zoeHappy = v.faceHappy;
    h->zoeFrustrated = v.faceFrustrated;
    // A box and its text are stored in separate fields that belong together: textBox12 with
    // helpDisplayLarge, textBox13 with helpDisplaySmall, and textBox1 with textBox1Display.
    // Changing one view without the other would put words in a box that is not the one shown.
    h->textBox12 = v.largeBox.box;
    h->helpDisplayLarge = v.largeBox.text;
    h->textBox12Button = v.largeBoxButton;
    h->textBox13 = v.smallBox.box;
    h->helpDisplaySmall = v.smallBox.text;
    h->textBox1 = v.tutorialBox.box;
    h->textBox1Display = v.tutorialBox.text;
    h->textBox3 = v.openZooBox.box;
    h->textBox9 = v.tradingPostBox.box;
    // The choices are stored as whole objects through owner(), not as button components.
    h->Goat = v.goat->owner();
    h->Llama = v.llama->owner();
    h->Goat2 = v.goat2->owner();
    h->Llama2 = v.llama2->owner();
    h->buttonDrinkPink = v.drinkPink->owner();
    h->buttonDrinkGreen = v.drinkGreen->owner();
    h->buttonDrinkOrange = v.drinkOrange->owner();
    h->buttonFox = v.fox->owner();
    h->buttonTiger = v.tiger->owner();
    h->buttonBear = v.bear->owner();
    h->buttonCommercialMonkey = v.commercialMonkey->owner();
    h->buttonCommercialToucan = v.commercialToucan->owner();
}

// The welcome question, the tutorial box's pages, its arrows and the upgrade button it unlocks.
void Scene::WireTutorial() {
    Help* h = help;
    h->welcomeDisplay = welcomeScreen.question;
    h->welcomeTextBox1 = welcomeScreen.questionPage;
    h->welcomeTextBox2 = welcomeScreen.firstPage;
    h->welcomeFirstButton = welcomeScreen.firstButton->owner();
    h->tutorialYesButton = welcomeScreen.yesButton->owner();
    h->tutorialOKButton1 = helpPanel.tutorialOK1->owner();
    h->tutorialOKButton2 = helpPanel.tutorialOK2->owner();
    // The numbers differ by one between the two sides: tutorialButton3 takes tutorialEnd2, and so
    // on up to tutorialButton5 with tutorialEnd4.
    h->tutorialButton3 = helpPanel.tutorialEnd2->owner();
    h->tutorialButton4 = helpPanel.tutorialEnd3->owner();
    h->tutorialButton5 = helpPanel.tutorialEnd4->owner();
    h->helpArrow1 = tutorialArrows.buy;
    h->helpArrow2 = tutorialArrows.upgrade;
    h->helpArrow3 = tutorialArrows.birthRate;
    // Here the button component itself is stored, unlike the objects above, and it is the one on
    // the first species' row.
    h->upgradeButton = rows[0].upgrade;
    // h is captured by value because this local pointer ends with the method, while the click
    // comes later; the Help component must still exist then. This adds a listener to the button
    // and does not replace one.
    rows[0].upgrade->AddListener([h] { h->UpgradeClickedBool(); });
}

// The trading post's species rows, the components it calls and the click-off overlay.
void Scene::WireTrader() {
    // Two further parts of the trader are set elsewhere: its bottom-bar buttons in WireBottomBar
    // and its achievements in WireAchievements.
    trader->animal = SpeciesItems();
    trader->uiManager = uiManager;
    trader->uiUpdates = uiUpdates;
    trader->rareAnimals = rareAnimals;
    trader->boosts = boosts;
    trader->money = money;
    trader->help = help;
    trader->clickOff = signs.clickOff->owner();
}

// Fills most of events; help follows in WireEvents, achievements in WireAchievements and the
// statues on the map in WireZooBackground.
void Scene::WireGifts() {
    events->money = money;
    events->uiManager = uiManager;
    events->audioUnit = audioUnit;
    events->stats = stats;
    events->boosts = boosts;
    events->animal = SpeciesItems();
}

// The random events' own reference beyond the gifts' (the mascot's escaped-animal comment).
void Scene::WireEvents() { events->help = help; }

// What the boosts reach: the rates, currencies, visitors, panels, mascot, gifts, catch-up and zoo totals.
void Scene::WireBoosts() {
    // The species list and their sprites are already given to boosts in WireSpeciesLists, and
    // achievements in WireAchievements.
    Boosts* b = boosts;
    b->uiUpdates = uiUpdates;
    b->money = money;
    b->visitors = visitors;
    b->uiManager = uiManager;
    b->help = help;
    b->events = events;
    b->gameTime = gameTime;
    b->stats = stats;
    b->saveLoad = saveLoad;
    b->audioUnit = audioUnit;
}

// The challenge's sale, zoo value, T-Rex bonus, fossils, breeding refresh, sounds and panels.
void Scene::WireChallenge() {
    challenge->saveLoad = saveLoad;
    challenge->stats = stats;
    challenge->rareAnimals = rareAnimals;
    challenge->money = money;
    challenge->boosts = boosts;
    challenge->audioUnit = audioUnit;
    challenge->uiManager = uiManager;
    // One badge and one text per species, stored under the same index so that they stay paired.
    // Both source lists need 40 entries, since the index is not checked.
    for (std::size_t k = 0; k < 40; ++k) {
        challenge->animalSummaryBadgeObject[k] = animalStatsToolTip.badges[k];
        challenge->animalSummaryBadgeText[k] = animalStatsToolTip.badgeTexts[k];
    }
}

// The skins: the components the skin switch, the unlock and the detail panel's statistics call.
void Scene::WireSpecies() {
    // species and uiManager refer to each other; the link back is set in WireUIManager.
    species->uiManager = uiManager;
    species->uiUpdates = uiUpdates;
    species->audioUnit = audioUnit;
    species->animal = SpeciesItems();
    species->rareAnimals = rareAnimals;
    species->events = events;
    species->challenge = challenge;
    species->money = money;
    species->boosts = boosts;
    species->stats = stats;
}

// The drawn zoo: the refresher's pictures and animators, the tap targets, the statues on the map.
void Scene::WireZooBackground() {
    // Both helpers take references, so uiUpdates and uiManager are dereferenced here and must not
    // be null.
    WireBackground(background, *uiUpdates);
    BindAnimalButtons(background, *uiManager);
    // Opening the animal summary starts the background's glide checker.
    bottomBar.animalSummaryButton->AddListener([u = uiUpdates] { u->AnimalSummaryPanelLocationCheckerStart(); });
    uiUpdates->events = events;
    uiUpdates->species = species;
    openZoo->visitorIcon = background.visitorIcon;
    // Statue w on the background becomes entry w in events, so the drawing order decides which
    // statue an index means. The loop follows the background's count, and statueMapObject must
    // have room for that many.
    for (std::size_t w = 0; w < background.statue.size(); ++w) events->statueMapObject[w] = background.statue[w];
}

}  // namespace app
