#pragma once
// The save-and-load component: the game's entry at start-up (set the save path, initialise the
// notifications, load the save, else the backup, else set up a new game, stamp the version, start
// auto-saving, then the outside services), saving every 40 s with an hourly backup copy, loading
// with the version gates of older saves, the new game and the zoo sale.
//
// The four fixed orders are each one numbered list of calls: the load in LoadOrder.cpp, the save
// copy in SaveCopyOrder.cpp, the new game in NewGameOrder.cpp and the zoo sale in SellZoo.cpp. Each
// step's body lives with its feature, in a <Feature>Save file of the feature's subsystem folder,
// which lists that feature's save copy, load, new-game and sale steps in that order:
//   simulation/    SpeciesRowsSave (species owned, rows, species ever unlocked, panels, breeding
//                  bonus), MoneySave (cash, gems, fossils, free gems, buy multiplier), OpenZooSave
//                  (welcome screen, open zoo, visitors), ImprovementsSave, StatisticsSave (counters,
//                  zoo history, cheat flags), CatchUpSave (cheat mark, idle cap, catch-up),
//                  ZooBackgroundSave
//   progression/   RareAnimalsSave, BoostsSave, TraderSave, ChallengeSave, EventsSave (event and
//                  gift clocks, gifts, escaped animal, statues), SkinsSave, SideGameSave (with its
//                  introduction), ZooSaleSave (the sale's own steps, double sales, ad-free mode)
//   interface/     MascotSave (comments, hints, choices, tutorial, rating), RoboMonkeySave,
//                  SoundSave, ToolTipsSave
//   achievements/  AchievementsSave
//   persistence/   SettingsSave (battery saver, notifications, sign-in, consent, beta reward,
//                  frame-rate and bottom-bar flags), BackupSave (save flag, version, backup copy)
#include <array>
#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/DateTime.h"
#include "platform/Image.h"
#include "platform/Routine.h"
#include "platform/ScreenObject.h"
#include "platform/Text.h"
#include "platform/Toggle.h"

namespace persistence {
struct PlayerData;
}

class ItemManager;
class Stats;
class UIUpdates;
class OpenZoo;
class Visitors;
class Boosts;
class Trader;
class Achievements;
class GameTime;
class AnimalUnlock;
class UIManager;
class RareAnimals;
class UpgradeManager2;
class AnimalToolTips;
class Challenge;
class Events;
class Notifications;
class Species;
class Build;
class AudioUnit;
class Money;
class Help;

class SaveLoad : public platform::Component {
public:
    // Save versions. Records up to these versions lack what later versions added:
    static constexpr int kVersionCheatFlags = 29;        // above: the cheat flags
    static constexpr int kVersionChallenges = 31;        // above: challenges and badges
    static constexpr int kVersionChallengeValue = 34;    // above: the challenge's end zoo value
    static constexpr int kVersionEscapedAnimal = 39;     // above: the escaped animal
    static constexpr int kVersionStatues = 45;           // above: the biome statues
    static constexpr int kVersionSkins = 67;             // above: skins; up to it, the update notes
    static constexpr int kCurrentVersion = 88;

    static constexpr const char* kMainFile = "/playerInfo.dat";
    static constexpr const char* kBackupFile = "/playerInfoBackup.dat";

    bool fpsIs60 = false;
#define CLASS_FIELDS_LIST "persistence/SaveLoadFields.inc"
#include "platform/ClassFields.inc"
    UIUpdates* uiUpdates = nullptr;
    OpenZoo* openZoo = nullptr;
    Visitors* visitors = nullptr;
    Boosts* boosts = nullptr;
    Trader* trader = nullptr;
    Achievements* achievements = nullptr;
    GameTime* gameTime = nullptr;
    AnimalUnlock* animalUnlock = nullptr;
    UIManager* uiManager = nullptr;
    RareAnimals* rareAnimals = nullptr;
    UpgradeManager2* upgradeManager2 = nullptr;
    AnimalToolTips* animalToolTips = nullptr;
    Challenge* challenge = nullptr;
    Events* events = nullptr;
    Notifications* notifications = nullptr;
    Species* species = nullptr;
    std::vector<ItemManager*> animal;  // the 40 species rows
    std::vector<platform::ScreenObject*> animalObject;  // their screen objects
    // The 23 improvements in improvement order (bathroom, drinks, ... exhibit8), and the rows of
    // improvements 1 to 22.
    std::array<Build*, 23> improvement{};
    std::array<platform::ScreenObject*, 22> improvementObject{};
    AudioUnit* audioUnit = nullptr;
    Stats* stats = nullptr;
    platform::ScreenObject* welcomeScreenPanel = nullptr;
    platform::ScreenObject* idlePanel = nullptr;
    platform::Toggle* musicMuteButton = nullptr;
    platform::Toggle* soundMuteButton = nullptr;
    platform::ScreenObject* batterySaverToggle = nullptr;
    bool batterySaver = false;
    Money* money = nullptr;
    Help* help = nullptr;
    // The buy-multiplier bars' selection pictures, small bar and large bar (null where the scene
    // has none).
    platform::Image *mult1ximage = nullptr, *mult10ximage = nullptr, *mult100ximage = nullptr,
                    *mult1000ximage = nullptr;
    platform::Image *mult1xLargeimage = nullptr, *mult10xLargeimage = nullptr, *mult100xLargeimage = nullptr,
                    *mult1000xLargeimage = nullptr, *mult10000xLargeimage = nullptr, *mult100000xLargeimage = nullptr;
    platform::ScreenObject* dailyGiftIcon = nullptr;
    platform::ScreenObject* adGiftIcon = nullptr;
    platform::ScreenObject* giftIcon = nullptr;
    int i = 0;
    bool cthulhuLoadFromLoadScript = false;
    bool idleLoadFromLoadScript = false;
    platform::Toggle* disableCommentsToggle = nullptr;
    // The game-services sub-panel's texts (SaveLoadSignIn.cpp).
    platform::Text* signInButtonText = nullptr;
    platform::Text* authStatus = nullptr;
    bool googlePlayNoAutoSignIn = false;  // true: no sign-in at start-up
    bool googlePlayServicesInitiated = false;
    std::string saveLocation;
    platform::DateTime lastBackUpSaveTime;
    bool backupSaveExists = false;
    platform::Text* backupSaveDateDisplay = nullptr;
    platform::ScreenObject* restoreSavePanel = nullptr;
    platform::ScreenObject* restoreSaveConfirmPanel = nullptr;
    platform::Button* backupSaveButton = nullptr;
    int versionNumber = 0;
    platform::ScreenObject* failedToSavePanel = nullptr;
    platform::ScreenObject* failedToLoadPanel = nullptr;
    bool loadingBackupBool = false;
    bool saveSuccessfullBool = false;
    // The beta-tester reward and its rating request (SaveLoadSettings.cpp).
    platform::ScreenObject* betaRewardPanel = nullptr;
    bool betaRewardClaimedBool = false;
    platform::ScreenObject* betaRatePanel = nullptr;
    // The consent question (SaveLoadConsent.cpp): accepted once, kept for good.
    bool GDPRBool = false;
    platform::ScreenObject* GDPRPanel = nullptr;
    platform::ScreenObject* GDPRCheckMark = nullptr;
    bool GDPRCheckMarkBool = false;
    platform::Button* GDPRPlayButton = nullptr;
    platform::ScreenObject* GDPRBackground = nullptr;
    platform::ScreenObject* updateNotesPanel = nullptr;

    bool restoreBackupAtStartUp = false;  // this scene was built to restore the backup
    // The main file failed to load and could not be moved aside: for the rest of the run it is
    // neither deleted nor saved over (those saves fail, with the failed-to-save panel).
    bool unreadableMainKept = false;
    // What the launch did or found that outlives its scene, carried from the running scene into
    // the one rebuilt for a backup restore (given before that scene starts up).
    struct LaunchState {
        bool attributionStarted = false;
        bool gameServicesInitiated = false;
        bool consentPanelShown = false;
        bool unreadableMainKept = false;
    };
    LaunchState launchState() const;
    void TakeLaunchState(const LaunchState& launch);

    SaveLoad();
    void OnEnable() override;
    void OnApplicationQuit() override;

    // Builds the record and hands the file to the background writer.
    void Save();
    // The failed-to-save handling, for a save to `path` that could not be built or written.
    void SaveFailed(const std::string& path);
    platform::Routine AutoSave();
    // Loads the file at saveLocation (LoadOrder.cpp); a failure falls back to the backup once.
    void Load();
    void LoadBackupSave();
    // The warning of a failed load, with its reason (the reader's error, the file that would not
    // open, ...).
    static void LogLoadFailure(const std::string& reason);
    // The new game (NewGameOrder.cpp).
    void Reset();
    // Deletes the file at saveLocation, unless it is the unreadable main file kept in place.
    void DeleteSave();
    // Whether saveLocation is the unreadable main file kept in place.
    bool KeepsUnreadableMain() const;
    void DeleteBackupSave();
    void ChangeSaveLocationToNormal();
    void SaveLocationChangeToBackup();
    void LoadBackupSaveDateDisplay();
    // The settings' restore button: asks for a fresh scene that then loads the backup.
    void LoadFromPersistantDataPath();

    // Game services (SaveLoadSignIn.cpp): the client set up once a run, then the sign-in at
    // start-up; the sub-panel's sign-in button and its refresher.
    void InitiateGooglePlayServices();
    void SignIn();
    void SignInCallback(bool success);
    void GooglePlayManualSignIn();
    void GooglePlayGamesPanelUpdate();

    // The consent question (SaveLoadConsent.cpp).
    void GDPRPopUp();
    void GDPRToggle();
    // Its play button: accepted once the box is ticked; the attribution service starts then.
    void GDPRAgree();
    void StartAttribution();
    void EndUserAgreement();
    void PrivacyPolicy();

    // Settings (SaveLoadSettings.cpp): the players' forum, the battery saver, the beta reward.
    void RedditLink();
    void ChangeFrameRate();
    platform::Routine BetaRewardDelay();
    // Pays 50 gems once.
    void BetaRewardClaim();
    void BetaReviewFunction();

    // Writes the species base table into the 40 rows, fills the name labels and marks species 0
    // as unlocked once.
    void AnimalInitialization();
    // Sells the zoo for the fossils the sell panel last computed and starts the next zoo (SellZoo.cpp).
    void SellZoo();
    // The early-game bonus for a count of different species ever unlocked.
    static float MatingSpeedBonusFor(int animalsUnlockedOnce);

    // The time of saving, in "sysString".
    static void WriteSaveTime();
    static std::string MainPath();
    static std::string BackupPath();

    // Every persisted value copied from the game into a fresh record (the copying step of a save,
    // SaveCopyOrder.cpp).
    void CopyToRecord(persistence::PlayerData& d);

private:
    bool attributionStarted_ = false;
};
