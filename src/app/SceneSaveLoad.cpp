// The scene's part for saving, loading, time away and notifications: the components, the panels
// they show and their references.
#include "achievements/Achievements.h"
#include "app/Scene.h"
#include "interface/AnimalToolTips.h"
#include "interface/AudioUnit.h"
#include "interface/Help.h"
#include "interface/UIManager.h"
#include "persistence/Notifications.h"
#include "persistence/SaveLoad.h"
#include "progression/Boosts.h"
#include "progression/Trader.h"
#include "simulation/AnimalUnlock.h"
#include "simulation/Build.h"
#include "simulation/GameTime.h"
#include "simulation/ItemManager.h"
#include "simulation/Stats.h"
#include "simulation/TextColorChanger.h"

namespace app {

using platform::ScreenObject;

namespace {

// Builds the panels and components used when the game saves, loads or comes back after time away,
// and hands them to the components that drive them. The small helpers each make one hidden panel,
// text line or button, and BuildSaveLoad combines them under the engine's root. It runs in two
// stages: first it creates the objects and attaches button listeners, then it stores their
// pointers in saveLoad and gameTime. Those pointers are read at that moment, so creation has to
// come first, and components made elsewhere, such as saveLoad, help and uiManager, must already
// exist.
ScreenObject* Panel(ScreenObject* parent, const std::string& name, const std::string& text) {
    ScreenObject* panel = parent->AddChild(name);
    panel->size = {900.0f, 500.0f};
    panel->AddImage()->SetColor({0.1f, 0.1f, 0.15f, 1.0f});
    ScreenObject* label = panel->AddChild("Text");
    label->size = {860.0f, 200.0f};
    // The label sits high to leave room for buttons below. With a button at -150 the two are 270
    // apart, more than half their summed heights (200 + 80 gives 140), so they do not overlap.
    label->SetAnchoredPosition({0.0f, 120.0f});
    label->AddText()->text = text;
    // Every panel starts hidden; whoever holds its pointer shows it later with SetActive. Lines
    // and buttons added afterwards go under the still hidden panel.
    panel->SetActive(false);
    return panel;
}

platform::Text* Line(ScreenObject* parent, const std::string& name, float y) {
    ScreenObject* o = parent->AddChild(name);
    o->size = {860.0f, 70.0f};
    o->SetAnchoredPosition({0.0f, y});
    platform::Text* t = o->AddText();
    t->fontSize = 34.0f;
    return t;
}

// Returns the button component rather than its object. Picture, caption and button share one
// object, so a caller reaches the object, and from it the caption, through owner().
platform::Button* ButtonOn(ScreenObject* parent, const std::string& name, const std::string& text, float y) {
    ScreenObject* o = parent->AddChild(name);
    o->size = {360.0f, 80.0f};
    o->SetAnchoredPosition({0.0f, y});
    o->AddImage()->SetColor({0.2f, 0.55f, 0.25f, 1.0f});
    o->AddText()->text = text;
    return o->AddButton();
}

}  // namespace

void Scene::ResetSaveLoadStatics() {
    GameTime::ResetStatics();
    Achievements::ResetStatics();
    Help::ResetSavedStatics();
    Boosts::ResetSavedStatics();
    Trader::ResetSavedStatics();
}

// Needs saveLoad, help, uiManager, statisticsButton, rows, items and textColorChangers filled
// beforehand, because it dereferences or copies them without a check. Run it once per build: the
// species lists at the end are appended to, so a second run would double them.
void Scene::BuildSaveLoad(platform::Engine& engine, ScreenObject* systems) {
    ScreenObject& root = engine.root();
    // The position in this table is the improvement's index wherever improvements are listed, so
    // reordering names would attach them to other slots. The numbered names run one behind:
    // "improvement4" is at index 5.
    static const char* kImprovementNames[23] = {
        "bathroom",      "drinks",       "burger",       "bugExhibit", "safari",          "improvement4",
        "reptileExhibit", "improvement6", "improvement7", "birdExhibit", "improvement9",   "improvement10",
        "reptileExhibit2", "improvement12", "improvement13", "aquarium", "improvement15", "improvement16",
        "exhibit6",      "improvement18", "exhibit7",     "improvement20", "exhibit8"};
    // The improvements' labels belong to the improvement panel, which comes with the improvements
    // themselves; until then their objects stay out of sight.
    ScreenObject* improvementsRoot = systems->AddChild("Improvements");
    improvementsRoot->SetActive(false);
    for (int k = 0; k < 23; ++k) {
        ScreenObject* o = improvementsRoot->AddChild(kImprovementNames[k]);
        improvements[k] = engine.Add<::Build>(o);
        improvements[k]->upgradeName = kImprovementNames[k];
        improvements[k]->costDisplay = o->AddText();
        improvements[k]->levelDisplay = o->AddChild("Level")->AddText();
        improvements[k]->benefitDisplay = o->AddChild("Benefit")->AddText();
        saveLoad->improvement[k] = improvements[k];
        // The object list leaves out the first improvement and is therefore shifted by one:
        // "improvement4", at index 5, puts its object in slot 4. The guard keeps index 0 from
        // writing to slot -1.
        if (k >= 1) saveLoad->improvementObject[k - 1] = o;
    }
    audioUnit = engine.Add<AudioUnit>(systems);
    animalToolTips = engine.Add<AnimalToolTips>(systems);
    notifications = engine.Add<Notifications>(systems);
    notifications->help = help;
    gameTime = engine.Add<GameTime>(systems);

    failedToSavePanel = Panel(&root, "FailedToSavePanel", "Your game could not be saved");
    failedToLoadPanel = Panel(&root, "FailedToLoadPanel", "Your saved game could not be loaded");
    restoreSavePanel = Panel(&root, "RestoreSavePanel", "Restore your backup save?");
    restoreSaveConfirmPanel = Panel(&root, "RestoreSaveConfirmPanel", "Backup save restored");
    updateNotesPanel = Panel(&root, "UpdateNotesPanel", "What's new in Pellbrook");
    for (ScreenObject* p : {failedToSavePanel, failedToLoadPanel, restoreSaveConfirmPanel, updateNotesPanel}) {
        platform::Button* ok = ButtonOn(p, "Close", "OK", -150.0f);
        // The panel pointer is captured by value because the loop variable changes with each pass
        // and is gone when the loop ends, while the listener runs much later.
        ok->AddListener([p] { p->SetActive(false); });
    }
    welcomeScreenPanel = Panel(&root, "WelcomeScreenPanel", "Pellbrook");
    welcomePlayButton = ButtonOn(welcomeScreenPanel, "Play", "Play", -150.0f);
    // Captures the scene, so help is looked up at the click and the scene has to outlive the
    // button. The same holds for the other listeners here that capture this.
    welcomePlayButton->AddListener([this] { help->WelcomeScreenPlay(); });
    help->welcomeScreenPanel = welcomeScreenPanel;
    help->animalUnlock = animalUnlock;
    help->uiManager = uiManager;
    uiManager->statsButtonObject = statisticsButton->owner();
    // The consent panel comes in front of the welcome panel: it is answered first.
    consentPanel = Panel(&root, "ConsentPanel", "Pellbrook uses your data to measure installs. Do you agree?");
    consentAcceptButton = ButtonOn(consentPanel, "Accept", "I agree", -150.0f);
    consentAcceptButton->AddListener([this] { saveLoad->GDPRAccept(); });
    welcomeBackPanel = Panel(&root, "WelcomeBackPanel", "Welcome back!");
    welcomeBackTimeText = Line(welcomeBackPanel, "IdleTime", 40.0f);
    welcomeBackIncomeText = Line(welcomeBackPanel, "Income", -30.0f);
    welcomeBackCapText = Line(welcomeBackPanel, "Cap", -90.0f);
    welcomeBackButton = ButtonOn(welcomeBackPanel, "Button", "", -170.0f);
    welcomeBackButton->AddListener([this] { gameTime->IdlePanelClose(); });
    cheatNotice = root.AddChild("CheatNotice");
    cheatNotice->size = {600.0f, 60.0f};
    cheatNotice->SetAnchoredPosition({0.0f, -900.0f});
    cheatNotice->AddText()->text = "Time traveller";

    ScreenObject* backupLine = root.AddChild("BackupLine");
    backupLine->SetAnchoredPosition({0.0f, -800.0f});
    backupLine->size = {900.0f, 160.0f};
    backupDateText = Line(backupLine, "Date", 40.0f);
    backupRestoreButton = ButtonOn(backupLine, "Restore", "Restore", -40.0f);
    // ButtonOn centres its button at x = 0, so the two buttons on this line are moved apart
    // afterwards. At -200 and 200 their centres are 400 apart, which leaves a gap of 40 between
    // widths of 360.
    backupRestoreButton->owner()->SetAnchoredPosition({-200.0f, -40.0f});
    backupRestoreButton->interactable = false;  // until the backup line finds a backup file
    backupRestoreButton->AddListener([this] { saveLoad->LoadFromPersistantDataPath(); });
    backupLineButton = ButtonOn(backupLine, "Refresh", "Backup", -40.0f);
    backupLineButton->owner()->SetAnchoredPosition({200.0f, -40.0f});
    backupLineButton->AddListener([this] { saveLoad->LoadBackupSaveDateDisplay(); });

    // From here on only references are stored. Anything created above, such as gameTime,
    // notifications and the panels, would be passed on with its earlier value if this block moved
    // up.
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
    saveLoad->idlePanel = welcomeBackPanel;
    saveLoad->welcomeScreenPanel = welcomeScreenPanel;
    saveLoad->failedToSavePanel = failedToSavePanel;
    saveLoad->failedToLoadPanel = failedToLoadPanel;
    saveLoad->restoreSavePanel = restoreSavePanel;
    saveLoad->restoreSaveConfirmPanel = restoreSaveConfirmPanel;
    saveLoad->updateNotesPanel = updateNotesPanel;
    saveLoad->GDPRPanel = consentPanel;
    saveLoad->backupSaveDateDisplay = backupDateText;
    // This is the restore button that starts out not interactable; saveLoad receives it together
    // with the date text of the same line.
    saveLoad->backupSaveButton = backupRestoreButton;
    for (int k = 0; k < 40; ++k) saveLoad->animalObject.push_back(rows[k].panel);

    // Entry k of both lists belongs to species k, so the two loops must cover the same range in
    // the same order.
    for (int k = 0; k < 40; ++k) gameTime->animal.push_back(items[k]);
    for (int k = 0; k < 40; ++k) gameTime->textColorChanger.push_back(textColorChangers[k]);
    gameTime->rareAnimals = rareAnimals;
    gameTime->notifications = notifications;
    gameTime->saveLoad = saveLoad;
    gameTime->uiManager = uiManager;
    gameTime->audioUnit = audioUnit;
    gameTime->help = help;
    gameTime->events = events;
    gameTime->stats = stats;
    // The same panel that saveLoad holds as its idlePanel, so hiding or showing it through either
    // component affects both.
    gameTime->idlePanel = welcomeBackPanel;
    gameTime->idleTimeDisplay = welcomeBackTimeText;
    gameTime->visitorIdleIncomeText = welcomeBackIncomeText;
    gameTime->idlePanelIdleTimeText = welcomeBackCapText;
    // Goes from the button to its object and back to the caption that ButtonOn placed there, so
    // gameTime can change the wording.
    gameTime->idlePanelButtonText = welcomeBackButton->owner()->text();
    gameTime->cheaterText = cheatNotice;
}

}  // namespace app
