#include "persistence/SaveLoad.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>

#include "achievements/Achievements.h"
#include "interface/AnimalToolTips.h"
#include "interface/AudioUnit.h"
#include "interface/Help.h"
#include "interface/MascotSave.h"
#include "interface/UIManager.h"
#include "persistence/Notifications.h"
#include "persistence/PlayerData.h"
#include "persistence/SaveValues.h"
#include "platform/Attribution.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Settings.h"
#include "platform/Log.h"
#include "platform/NumberText.h"
#include "platform/Prefs.h"
#include "platform/SceneHelpers.h"
#include "platform/System.h"
#include "progression/Boosts.h"
#include "progression/Challenge.h"
#include "progression/Events.h"
#include "progression/RareAnimals.h"
#include "progression/SkinsSave.h"
#include "progression/Species.h"
#include "progression/Trader.h"
#include "simulation/AnimalUnlock.h"
#include "simulation/Build.h"
#include "simulation/BuyMultiplier.h"
#include "simulation/BuySell.h"
#include "simulation/GameTime.h"
#include "simulation/ItemManager.h"
#include "simulation/Money.h"
#include "simulation/NumberConverter.h"
#include "simulation/OpenZoo.h"
#include "simulation/SpeciesTable.h"
#include "simulation/Stats.h"
#include "simulation/UIUpdates.h"
#include "simulation/UpgradeManager2.h"
#include "simulation/Visitors.h"

using persistence::PlayerData;
using platform::DateTime;
using platform::Show;
using namespace persistence;  // the save values' checks and ranges

namespace {

struct LoadFailure : std::exception {
    std::string what_;
    explicit LoadFailure(std::string w) : what_(std::move(w)) {}
    const char* what() const noexcept override { return what_.c_str(); }
};

// The improvement members, in stored order: cost, benefit and count of improvements 0 to 22.
#define IMPROVEMENTS(X)                                                                                   \
    X(0, bathroom) X(1, drinks) X(2, burger) X(3, bugExhibit) X(4, safari) X(5, improvement4)             \
    X(6, reptileExhibit) X(7, improvement6) X(8, improvement7) X(9, birdExhibit) X(10, improvement9)       \
    X(11, improvement10) X(12, reptileExhibit2) X(13, improvement12) X(14, improvement13) X(15, aquarium) \
    X(16, improvement15) X(17, improvement16) X(18, exhibit6) X(19, improvement18) X(20, exhibit7)        \
    X(21, improvement20) X(22, exhibit8)

// The 40 species achievement triples, in stored order (member name parts).
#define SPECIES_ACH(X)                                                                                   \
    X(0, DungBeetle) X(1, Spider) X(2, Frog) X(3, Meerkat) X(4, Snake) X(5, Beaver) X(6, Flamingo)        \
    X(7, Turtle) X(8, Monkey) X(9, Fox) X(10, Penguin) X(11, Toucan) X(12, Crocodile) X(13, Kiwi)         \
    X(14, MountainGoat) X(15, Echidna) X(16, Dolphin) X(17, Bear) X(18, Platypus) X(19, Shark)            \
    X(20, Wombat) X(21, Zebra) X(22, Koala) X(23, Kangaroo) X(24, Hippo) X(25, Giraffe) X(26, Jaguar)     \
    X(27, Rhino) X(28, Tiger) X(29, Whale) X(30, Elephant) X(31, Gorilla) X(32, Lion) X(33, Orca)         \
    X(34, Panda) X(35, Animal35) X(36, Animal36) X(37, Animal37) X(38, Animal38) X(39, Animal39)

// The seven-tier achievement families, copied as they stand.
#define ACH7(X, base) X(base##1) X(base##2) X(base##3) X(base##4) X(base##5) X(base##6) X(base##7)
#define ACH_FAMILIES(X)                                                                                  \
    X(achievementZooValueMil) X(achievementZooValueBil) X(achievementZooValueTri) X(achievementZooValueq) \
    X(achievementZooValueQ) X(achievementZooValues) X(achievementZooValueS)                              \
    ACH7(X, achievementSpeciesOwned) ACH7(X, achievementAnimalUpgradeCount)                               \
    ACH7(X, achievementImprovementCount) ACH7(X, achievementBoostCount) ACH7(X, achievementTime)          \
    ACH7(X, achievementAnimalsBorn) ACH7(X, achievementAnimalsSold) ACH7(X, achievementZoosSold)          \
    ACH7(X, achievementVisitorIncome) ACH7(X, achievementPermImprovementCount)                            \
    ACH7(X, achievementFossilsSpent)

// Record members copied as they stand both ways, as (record member, the game's value): the boost
// counters, the gift and lifetime statistics counters, and the robot-monkey storyline.
#define BOOST_COUNTERS(X)                                                    \
    X(matingBoostTotalCount, boosts->matingBoostTotalCount)                  \
    X(visitorBoostTotalCount, boosts->visitorBoostTotalCount)                \
    X(birthRateBoostTotalCount, boosts->birthRateBoostTotalCount)            \
    X(animalDonationBoostTotalCount, boosts->animalDonationBoostTotalCount)  \
    X(cashWindfallTotalCount, boosts->cashWindfallsTotalCount)               \
    X(timeWarpTotalCount, boosts->timeWarpTotalCount)                        \
    X(matingBoostCountThisZoo, boosts->matingBoostCountThisZoo)              \
    X(visitorBoostCountThisZoo, boosts->visitorBoostCountThisZoo)            \
    X(birthRateBoostCountThisZoo, boosts->birthRateBoostCountThisZoo)        \
    X(animalDonationBoostCountThisZoo, boosts->animalDonationBoostCountThisZoo) \
    X(cashWindfallCountThisZoo, boosts->cashWindfallsThisZoo)                \
    X(timeWarpCountThisZoo, boosts->timeWarpCountThisZoo)                    \
    X(gemsSpentBoost1, boosts->gemsSpentBoost1)                              \
    X(gemsSpentBoost2, boosts->gemsSpentBoost2)                              \
    X(gemsSpentBoost3, boosts->gemsSpentBoost3)                              \
    X(gemsSpentBoost4, boosts->gemsSpentBoost4)                              \
    X(gemsSpentBoost5, boosts->gemsSpentBoost5)                              \
    X(gemsSpentBoost6, boosts->gemsSpentBoost6)
#define LIFETIME_COUNTERS(X)                                                 \
    X(freeGiftCount, Events::freeGiftCount)                                  \
    X(freeGiftTotalValue, Events::freeGiftTotalValue)                        \
    X(freeGiftTotalValueGem, Events::freeGiftTotalValueGem)                  \
    X(tradeCountStat, Stats::tradeCount)                                     \
    X(tradeCash, Stats::tradeCash)                                           \
    X(tradeGems, Stats::tradeGems)                                           \
    X(improvementMoneySpent, Stats::improvementMoneySpent)                   \
    X(upgradeMoneySpent, Stats::upgradeMoneySpent)                           \
    X(visitorsTotalIncome, Stats::visitorsTotalIncome)                       \
    X(animalsBought, Stats::animalsBought)                                   \
    X(animalsSold, Stats::animalsSold)                                       \
    X(gemsPurchased, Stats::gemsPurchased)                                   \
    X(adsCompleted, Stats::adsCompleted)                                     \
    X(gemPurchaseCount1, Stats::gemPurchaseCount1)                           \
    X(gemPurchaseCount2, Stats::gemPurchaseCount2)                           \
    X(gemPurchaseCount3, Stats::gemPurchaseCount3)                           \
    X(gemPurchaseCount4, Stats::gemPurchaseCount4)                           \
    X(accumulatedAnimalsSold, stats->accumulatedAnimalsSold)                 \
    X(accumulatedAnimalsBought, stats->accumulatedAnimalsBought)             \
    X(accumulatedAnimalsBorn, stats->accumulatedAnimalsBorn)                 \
    X(accumulatedAnimalsDead, stats->accumulatedAnimalsDead)

#define ROBO_MONKEY_STORYLINE(X)                                             \
    X(roboMonkeyPart1, help->roboMonkeyPart1)                                \
    X(roboMonkeyPart2, help->roboMonkeyPart2)                                \
    X(roboMonkeyPart2Complete, help->roboMonkeyPart2Complete)                \
    X(roboMonkeyPart3, help->roboMonkeyPart3)                                \
    X(monkeyApocalypse, Help::monkeyApocalypse)                              \
    X(roboMonkeyTime1, help->roboMonkeyTime1)                                \
    X(roboMonkeyTimerActive1, help->roboMonkeyTimerActive1)                  \
    X(roboComment1Shown, help->roboComment1Shown)                            \
    X(roboComment2Shown, help->roboComment2Shown)                            \
    X(roboComment3Shown, help->roboComment3Shown)

}  // namespace

SaveLoad::SaveLoad() {
    RegisterRoutine("AutoSave", [this] { return AutoSave(); });
}

std::string SaveLoad::MainPath() { return platform::Files::PathOf(kMainFile); }
std::string SaveLoad::BackupPath() { return platform::Files::PathOf(kBackupFile); }
void SaveLoad::ChangeSaveLocationToNormal() { saveLocation = MainPath(); }
void SaveLoad::SaveLocationChangeToBackup() { saveLocation = BackupPath(); }

float SaveLoad::MatingSpeedBonusFor(int animalsUnlockedOnce) {
    switch (animalsUnlockedOnce) {
        case 1: return 0.7f;
        case 2: return 0.6f;
        case 3: return 0.3f;
        default: return 0.0f;
    }
}

void SaveLoad::AnimalInitialization() {
    for (std::size_t k = 0; k < animal.size() && k < kSpeciesTable.size(); ++k) {
        ItemManager& row = *animal[k];
        const SpeciesBase& base = kSpeciesTable[k];
        row.baseBR = base.baseBR;
        row.baseDR = base.baseDR;
        row.baseCost = base.baseCost;
        row.animalName = base.name;
        if (k >= 1) row.unlockPrice = base.unlockPrice;
        row.biomeInt = base.biome;
    }
    if (uiUpdates) uiUpdates->AnimalNameFill();
    if (stats) stats->animalUnlockedOnce[0] = true;
}

// ---------------------------------------------------------------------------------------------
// Start-up and quit

void SaveLoad::OnEnable() {
    saveload = this;
    ChangeSaveLocationToNormal();
    // A save cut short by a crash leaves its temporary file; the save itself is intact.
    platform::Files::RemoveStaleTemporaries(MainPath());
    platform::Files::RemoveStaleTemporaries(BackupPath());
    if (restoreBackupAtStartUp) {
        // The settings' restore: this fresh scene takes the backup's state, as a load during play
        // would. The launch's own steps (notifications, update notes, game services, consent,
        // attribution) ran in the scene this one replaces; only the auto-save loop is this scene's
        // to run again.
        saveLocation = BackupPath();
        Load();
        versionNumber = kCurrentVersion;
        StopRoutine("AutoSave");
        StartRoutine("AutoSave");
        return;
    }
    if (notifications) notifications->InitializeNotifications();
    if (platform::Files::Exists(MainPath())) {
        Load();
    } else if (platform::Files::Exists(BackupPath())) {
        LoadBackupSave();
    } else {
        Reset();
    }
    if (versionNumber <= kVersionSkins && (Stats::speciesOwned > 3 || Stats::zoosSold > 0)) Show(updateNotesPanel, true);
    versionNumber = kCurrentVersion;
    StopRoutine("AutoSave");
    StartRoutine("AutoSave");
    InitiateGooglePlayServices();
    if (!GDPRBool) GDPRPopUp();
    else StartAttribution();
}

SaveLoad::LaunchState SaveLoad::launchState() const {
    return {attributionStarted_, googlePlayServicesInitiated, GDPRPanel && GDPRPanel->activeSelf()};
}

void SaveLoad::TakeLaunchState(const LaunchState& launch) {
    attributionStarted_ = launch.attributionStarted;
    googlePlayServicesInitiated = launch.gameServicesInitiated;
    Show(GDPRPanel, launch.consentPanelShown);
}

void SaveLoad::GDPRPopUp() { Show(GDPRPanel, true); }

void SaveLoad::GDPRAccept() {
    GDPRBool = true;
    Show(GDPRPanel, false);
    StartAttribution();
}

void SaveLoad::StartAttribution() {
    if (attributionStarted_) return;
    attributionStarted_ = true;
    // The developer key and the store identifier are settings (assets/settings.txt).
    platform::Attribution::Initialize(platform::Settings::Get("attribution.developerKey"),
                                      platform::Settings::Get("store.applicationId"));
    platform::Attribution::Start();
}

void SaveLoad::OnApplicationQuit() {
    if (Money::cash >= 0.0f) Save();
    else WriteSaveTime();
    if (gameTime) gameTime->PushNotifications();
}

// ---------------------------------------------------------------------------------------------
// Saving

void SaveLoad::WriteSaveTime() {
    platform::Prefs::SetString("sysString", std::to_string(DateTime::Now().ToBinary()));
    if (!platform::Prefs::Save()) platform::Log::Warning("Preferences could not be written");
}

void SaveLoad::Save() {
    try {
        PlayerData record;
        CopyToRecord(record);
        // The library name the record's class names is a setting; "Pellbrook" when none is set.
        platform::nrbf::WriteOptions options;
        if (std::string library = platform::Settings::Get("save.libraryName"); !library.empty())
            options.libraryName = std::move(library);
        const std::vector<std::uint8_t> bytes = persistence::WritePlayerData(record, options);
        // Written to a temporary file and renamed over the old one: a crash or a full disk
        // mid-save never destroys the previous file.
        if (!platform::Files::WriteAtomic(saveLocation, bytes)) throw std::runtime_error("write failed");
    } catch (const std::exception&) {
        platform::Log::Info("Save Failed");
        Show(failedToSavePanel, true);
        // A broken backup location never stops the main saves: the next save goes to the main file.
        if (saveLocation == BackupPath()) ChangeSaveLocationToNormal();
        return;
    }
    ChangeSaveLocationToNormal();
    saveSuccessfullBool = true;
}

platform::Routine SaveLoad::AutoSave() {
    for (;;) {
        co_await platform::Wait(40.0f);
        if (Money::cash >= 0.0f) Save();
        if (saveSuccessfullBool) {
            const DateTime now = DateTime::Now();
            if (!backupSaveExists && stats->animalsUnlockedOnce > 3 && Money::cash > 200.0f) {
                saveLocation = BackupPath();
                lastBackUpSaveTime = now;
                backupSaveExists = true;
                saveSuccessfullBool = false;
            }
            if (now > lastBackUpSaveTime.AddMinutes(60.0) && stats->animalsUnlockedOnce > 3 && Money::cash > 200.0f) {
                saveLocation = BackupPath();
                lastBackUpSaveTime = now;
                saveSuccessfullBool = false;
            }
        }
    }
}

void SaveLoad::DeleteSave() {
    if (!platform::Files::Exists(saveLocation)) return;
    platform::Files::Delete(saveLocation);
    platform::Log::Info("Save Deleted");
}

void SaveLoad::DeleteBackupSave() {
    if (platform::Files::Exists(BackupPath())) platform::Files::Delete(BackupPath());
}

void SaveLoad::LoadBackupSaveDateDisplay() {
    if (!platform::Files::Exists(BackupPath())) {
        if (backupSaveButton) backupSaveButton->interactable = false;
        if (backupSaveDateDisplay) backupSaveDateDisplay->text = "No Backup Save File";
        return;
    }
    if (backupSaveDateDisplay) backupSaveDateDisplay->text = "Backup Save Date: " + lastBackUpSaveTime.ToString();
    if (backupSaveButton) backupSaveButton->interactable = true;
}

void SaveLoad::LoadFromPersistantDataPath() {
    // Loading over the running state would keep whatever the backup does not hold; the game
    // builds the scene anew and the fresh scene loads the backup (see OnEnable). A backup that
    // cannot be read leaves the running game as it is.
    auto bytes = platform::Files::Read(BackupPath());
    if (!bytes || !persistence::ReadPlayerData(*bytes)) {
        platform::Log::Warning("Load Exception Error, Attempting to load backup");
        Show(failedToLoadPanel, true);
        return;
    }
    restoreBackupRequested = true;
}

// ---------------------------------------------------------------------------------------------
// Loading

void SaveLoad::LoadBackupSave() {
    platform::Log::Info("Backup Save Loading");
    loadingBackupBool = true;
    saveLocation = BackupPath();
    Load();
}

void SaveLoad::Load() {
    const std::string path = saveLocation;
    try {
        auto bytes = platform::Files::Read(path);
        if (!bytes) throw LoadFailure("cannot open " + path);
        auto read = persistence::ReadPlayerData(*bytes);
        if (!read) throw LoadFailure(read.error());
        const PlayerData& R = read.value().data;
        const int version = R.versionNumber;

        // Reading and settings
        versionNumber = version;
        fpsIs60 = R.fpsIs60;
        BuySell::free250GemsUsed = R.free250GemsUsed;
        lastBackUpSaveTime = R.lastBackupSaveTime;
        backupSaveExists = R.backupSaveExists;
        bottomPanelLargeActive = R.bottomPanelLargeActive;
        batterySaver = R.batterySaver;
        Visitors::visitorIncome = 0.0f;
        GameTime::cheater = R.cheater;
        if (GameTime::cheater && gameTime) gameTime->CheaterTextActivate();
        platform::System::SetTargetFrameRate(batterySaver ? 30 : 60);
        Show(batterySaverToggle, batterySaver);
        if (batterySaver) uiUpdates->AnimationDisableCheckAtStart();
        OpenZoo::zooIsOpen = R.zooIsOpen;
        OpenZoo::welcomeScreenDone = R.welcomeScreenDone;
        if (OpenZoo::welcomeScreenDone) Show(welcomeScreenPanel, false);
        Money::cash = R.cash;
        Money::science = R.science;
        Money::prestigePoints = R.prestigePoints;
        if (money) {
            money->PrestigePointUpdate();
            money->GemUpdate();
        }
        Stats::speciesOwned = Checked("speciesOwned", R.speciesOwned, 1, 40);

        // Mascot, tutorial and storylines
        help->disableComments = R.disableComments;
        if (help->disableComments && disableCommentsToggle) disableCommentsToggle->SetIsOnWithoutNotify(true);
        Help::tutorialEnable = R.tutorialEnable;
        Help::tutorialDecisionClicked = R.tutorialDecisionClicked;
        help->Tutorial1Complete = R.tutorial1Complete;
        help->Tutorial2Complete = R.tutorial2Complete;
        help->Tutorial3Complete = R.tutorial3Complete;
        help->tutorialSkipped = R.tutorialSkipped;
        help->TutorialCompleted = R.tutorialCompleted;
        if (Help::tutorialEnable || !Help::tutorialDecisionClicked) {
            if (!help->Tutorial1Complete) {
                help->ResetPanelsDefault();
                Show(welcomeScreenPanel, true);
            } else if (!help->Tutorial3Complete) {
                help->StartHelp2Start();
                if (animalUnlock && animalUnlock->animalPanel.size() > 1) Show(animalUnlock->animalPanel[1], true);
            } else if (!help->TutorialCompleted) {
                help->TutorialEndStart();
            }
        }
        if (help->tutorialSkipped || help->Tutorial3Complete) {
            help->ActivateNormalFeatures();
            if (animalUnlock && animalUnlock->animalPanel.size() > 1) Show(animalUnlock->animalPanel[1], true);
        }
        BuyMultiplier::buyMultiplierUsed = R.buyMultiplierUsed;
#define X(name) Help::name = R.name;
#include "interface/HelpFlags.inc"
#undef X
        Help::drinkChoice = R.drinkChoice.value_or("");
        Help::costumeChoice = R.costumeChoice.value_or("");
        Help::llamaPicked = R.llamaPicked;
        help->nextCommentTime = R.nextCommentTime;
        Help::commercialChoice1 = R.commercialChoice1.value_or("");
        help->userRated = R.userRated;
#define X(member, value) value = R.member;
        ROBO_MONKEY_STORYLINE(X)
#undef X
        if (help->roboMonkeyPart1) {
            help->RobotMonkeyStart();
        } else if (help->roboMonkeyPart2 || help->roboMonkeyTimerActive1) {
            help->RobotMonkeyTimerFunction1Starter();
        } else if (help->roboMonkeyPart2Complete && Help::monkeyApocalypse && !help->roboMonkeyPart3) {
            if (improvement[19]) improvement[19]->RoboMonkeySetup();
            help->MonkeyApocalypseCommentsStart();
        } else if (help->roboMonkeyPart3) {
            help->MonkeyApocalypseEndStart();
        }
        if (OpenZoo::zooIsOpen && !Help::monkeyApocalypse) help->HelpCommentTimerStart();
        if (Stats::speciesOwned <= 13) help->HelpCheck1Start();

        // Species
        for (int k = 0; k < Stats::speciesOwned && k < static_cast<int>(animalObject.size()); ++k) Show(animalObject[k], true);
        stats->animalsUnlockedOnce = Checked("animalsUnlockedOnce", R.animalsUnlockedOnce, 0, 40);
        for (std::size_t k = 0; k < stats->animalUnlockedOnce.size(); ++k)
            stats->animalUnlockedOnce[k] = At(R.animalUnlockedOnce, k);
        if (stats->animalsUnlockedOnce < Stats::speciesOwned) stats->animalsUnlockedOnce = Stats::speciesOwned;
        {
            bool* flags[40][3] = {
#define X(n, part) {&Achievements::achievement##part##Count100, &Achievements::achievement##part##Count1000, \
                     &Achievements::achievement##part##Count10000},
                SPECIES_ACH(X)
#undef X
            };
            const bool values[40][3] = {
#define X(n, part) {R.achievement##part##Count100, R.achievement##part##Count1000, R.achievement##part##Count10000},
                SPECIES_ACH(X)
#undef X
            };
            const int u = stats->animalsUnlockedOnce;
            auto copy = [&](int from, int to) {
                for (int k = from; k <= to; ++k)
                    for (int t = 0; t < 3; ++t) *flags[k][t] = values[k][t];
            };
            if (u > 2) {
                copy(2, 11);
                if (u > 12) {
                    copy(12, 22);
                    if (u > 23) {
                        copy(23, 31);
                        if (u > 32) copy(32, 39);
                    }
                }
            }
            for (int k = 0; k < 2; ++k)  // species 0 and 1 are read with the other achievements
                for (int t = 0; t < 3; ++t) *flags[k][t] = values[k][t];
        }
        for (int k = 0; k < 40 && k < static_cast<int>(animal.size()); ++k) {
            if (k >= 2 && k >= Stats::speciesOwned) continue;
            ItemManager& a = *animal[k];
            a.br = At(R.animBR, k);
            a.dr = At(R.animDR, k);
            // The birth-, death- and sell-price upgrades stop at level 20; the enclosure has no top.
            a.brBoostLevel = Checked("animbrBoostLevel", At(R.animbrBoostLevel, k), 0, kMaxUpgradeLevel);
            a.drBoostLevel = Checked("animdrBoostLevel", At(R.animdrBoostLevel, k), 0, kMaxUpgradeLevel);
            a.spBoostLevel = Checked("animspBoostLevel", At(R.animspBoostLevel, k), 0, kMaxUpgradeLevel);
            a.encBoostLevel = Checked("animencBoostLevel", At(R.animencBoostLevel, k), 0, INT32_MAX);
            a.animalsBorn = At(R.animBorn, k);
            a.animalsDead = At(R.animDead, k);
            a.animalsBought = At(R.animBought, k);
            a.animalsSold = At(R.animSold, k);
            a.improvementSellPriceBonus = At(R.animImprovementSellPriceBonus, k);
            a.maxCount = Checked("animMaxCount", At(R.animMaxCount, k), 0, INT32_MAX);
            a.count = Checked("animCount", At(R.animCount, k), 0, a.maxCount);  // never above its capacity
        }
        AnimalInitialization();
        if (animalUnlock) {
            for (int j = 2; j <= Stats::speciesOwned && j < static_cast<int>(animalUnlock->animalPanel.size()); ++j)
                Show(animalUnlock->animalPanel[j], true);
            for (int j = 1; j < Stats::speciesOwned && j < static_cast<int>(animalUnlock->animalPanelCover.size()); ++j)
                Show(animalUnlock->animalPanelCover[j], false);
        }

        // Rare animals
        for (std::size_t k = 0; k < rareAnimals->pickRareAnimalInt.size(); ++k)
            rareAnimals->pickRareAnimalInt[k] = Checked("pickRareAnimalInt", At(R.pickRareAnimalInt, k), 0, 19);
        rareAnimals->rareAnimalsOwned = Checked("rareAnimalsOwned", R.rareAnimalsOwned, 0, RareAnimals::kCount);
        rareAnimals->rareAnimalUpgradesPurchased = R.rareAnimalUpgradesPurchased;
        rareAnimals->rerollCount = R.rerollCount;
        rareAnimals->totalFossilsSpent = R.totalFossilsSpent;
        rareAnimals->totalFossilsEarned = R.totalFossilsEarned;
        for (std::size_t k = 0; k < rareAnimals->animalUnlockedBool.size(); ++k) {
            rareAnimals->animalUnlockedBool[k] = At(R.animalUnlockedBool, k);
            rareAnimals->level[k] = Checked("rareAnimalLevel", At(R.rareAnimalLevel, k), 0,
                                            RareAnimals::MaxLevelOf(static_cast<int>(k)));
        }
        for (int k = 0; k < Stats::speciesOwned; ++k)
            rareAnimals->cashEarnedFromShinigami[k] = At(R.cashEarnedFromShinigami, static_cast<std::size_t>(k));
        rareAnimals->cashEarnedFromShinigamiTotal = R.cashEarnedFromShinigamiTotal;
        rareAnimals->maxRareAnimals = Checked("maxRareAnimals", R.maxRareAnimals, 0, RareAnimals::kCount);
        rareAnimals->RareAnimalsInitialization();
        for (int k : {18, 19}) {
            if (!rareAnimals->animalUnlockedBool[k]) {
                rareAnimals->animalUnlockedBool[k] = true;
                rareAnimals->rareAnimalsOwned += 1;
            }
        }
        rareAnimals->CalculateRareAnimalBenefits();
        uiUpdates->BirthRateUpdate();
        uiUpdates->DeathRateUpdate();
        uiUpdates->EnclosureUpdateAllAnimals();

        // Start bonus, idle cap, visitors and improvements
        matingSpeedBonusAtGameStart = Stats::zoosSold != 0 && stats->animalsUnlockedOnce <= 3
                                          ? 0.0f
                                          : MatingSpeedBonusFor(stats->animalsUnlockedOnce);
        Build::maxIdleTime = static_cast<int>(std::nearbyint(rareAnimals->currentBenefit[7] + 7200.0f));
        Visitors::visitorsMultiplyBonus = R.visitorsMultiplyBonus;
        Visitors::visitorIncomeMultiplier = R.visitorIncomeMultiplier == 0.0f ? 1.0f : R.visitorIncomeMultiplier;
        if (OpenZoo::zooIsOpen) {
            if (openZoo) {
                Show(openZoo->improvementButton, false);
                Show(openZoo->improvementButton2, true);
                Show(openZoo->visitors, true);
                Show(openZoo->visitorDisplay, true);
            }
            Stats::improvementsDifferentPurchased = Checked("improvementsDifferentPurchased",
                                                            R.improvementsDifferentPurchased, 0, 23);
#define X(n, prefix)                                                                \
    if (Build* b = improvement[n]) {                                                \
        b->cost = R.prefix##Cost;                                                   \
        b->benefit = R.prefix##Benefit;                                             \
        b->count = Checked(#prefix "Count", R.prefix##Count, 0, INT32_MAX);         \
    }
            IMPROVEMENTS(X)
#undef X
            for (int k = 0; k < 22; ++k)
                if (improvement[k] && improvement[k]->count > 0) Show(improvementObject[k], true);
            if (visitors) visitors->VisitorRestart();
            Visitors::visitorIncome = R.visitorIncome;
            Visitors::visitorIncomeBonus = R.visitorIncomeBonus;
            Visitors::visitorsBonus = R.visitorsBonus;
            Visitors::visitorsBoost = R.visitorsBoost;
            VisitorsFromSaved();
        } else if (openZoo) {
            Show(openZoo->improvementButton, true);
            Show(openZoo->improvementButton2, false);
        }

        // Boosts, prices, trading post
        Boosts::matingBoostActive = R.matingBoostActive;
        if (Boosts::matingBoostActive) {
            Boosts::matingBoostEventEndTime = R.matingBoostEventEndTime;
            Boosts::matingBoost = 0.3f;
            BoostInForce(boosts->matingBoostText, boosts->matingBoostDisplay, "x 1.3", boosts->matingBoostButton);
            boosts->MatingBoostTimerStart();
        } else {
            Boosts::matingBoost = 0.0f;
        }
        Boosts::visitorBoostActive = R.visitorBoostActive;
        if (Boosts::visitorBoostActive) {
            Boosts::visitorBoostEventEndTime = R.visitorBoostEventEndTime;
            Visitors::visitorsBoost = 4.0f;
            BoostInForce(boosts->visitorsBoostText, boosts->visitorsBoostDisplay, "x 4", boosts->visitorBoostButton);
            boosts->VisitorBoostTimerStart();
        } else {
            Visitors::visitorsBoost = 1.0f;
        }
        Boosts::animalBoostActive = R.animalBoostActive;
        if (Boosts::animalBoostActive) {
            Boosts::animalBoostAnimal = Checked("animalBoostAnimal", R.animalBoostAnimal, 0, 39);
            const auto boosted = static_cast<std::size_t>(Boosts::animalBoostAnimal);
            if (boosts->animalBoostImage && boosted < boosts->animalSprite.size())
                boosts->animalBoostImage->sprite = boosts->animalSprite[boosted];
            Boosts::animalBoostEventEndTime = R.animalBoostEventEndTime;
            animal[Boosts::animalBoostAnimal]->birthRate = 100.0f;
            BoostInForce(boosts->animalBoostText, boosts->animalBoostDisplay, "100%", boosts->animalBoostButton);
            boosts->AnimalBoostTimerStart();
        }
#define X(member, value) value = R.member;
        BOOST_COUNTERS(X)
#undef X
        if (visitors) visitors->VisitorUIUpdate();
        BuyMultiplier::buyMultiplier = 1;
        uiUpdates->BirthRateUpdate();
        uiUpdates->DeathRateUpdate();
        for (ItemManager* a : animal) a->AnimalPriceUpdate();
        if (upgradeManager2) {
            for (int k = 0; k < 40; ++k) {
                upgradeManager2->i = k;
                upgradeManager2->CalculateAnimalUpgradePrices();
            }
        }
        Trader::tradePostOpen = R.tradePostOpen;
        trader->cancelledTradeCount = R.cancelledTradeCount;
#define X(name) Achievements::name = R.name;
        ACH7(X, achievementTradeCount)
#undef X
        // The trade counts whatever the trading post's state.
        trader->tradeCount1 = R.tradeCount1;
        trader->tradeCount = R.tradeCount;
        if (achievements) achievements->TradeCountAchievementCheck();
        if (Trader::tradePostOpen) {
// One trade slot from the record: a slot waiting out its timer shows its cover, any other its offer
// and rewards; `beforeCover` runs just before that choice.
#define LOAD_TRADE_SLOT(n, refresh, beforeCover)                                                \
    trader->tradeActive##n = R.tradeActive##n;                                                  \
    trader->tradeTimerActive##n = R.tradeTimerActive##n;                                        \
    trader->randomAnimal##n = Checked("randomTradeAnimal" #n, R.randomTradeAnimal##n, 0, 39);   \
    trader->tradeStartTime##n = R.tradeStartTime##n;                                            \
    beforeCover;                                                                                \
    if (trader->tradeTimerActive##n) {                                                          \
        Show(trader->tradePanelCover##n, true);                                                   \
        Show(trader->tradePanel##n, false);                                                       \
    } else {                                                                                    \
        Show(trader->tradePanel##n, true);                                                        \
        Show(trader->tradePanelCover##n, false);                                                  \
        trader->cashReward##n = R.cashReward##n;                                                \
        trader->scienceReward##n = R.gemReward##n;                                              \
        trader->refresh();                                                                      \
    }
            LOAD_TRADE_SLOT(1, TraderUIUpdate,
                            (Show(trader->tradeBottomButton1, false), Show(trader->tradeBottomButton2, true)))
            trader->trade2Unlocked = R.trade2Unlocked;
            if (trader->trade2Unlocked) {
                trader->tradeCount2 = R.tradeCount2;
                // The second slot opens and shows the third behind its unlock cover.
                LOAD_TRADE_SLOT(2, TraderUIUpdate2,
                                (Show(trader->tradeUnlock2, false), Show(trader->tradePanel3, true)))
                trader->trade3Unlocked = R.trade3Unlocked;
                if (trader->trade3Unlocked) {
                    trader->tradeCount3 = R.tradeCount3;
                    LOAD_TRADE_SLOT(3, TraderUIUpdate3, Show(trader->tradeUnlock3, false))
                }
            }
#undef LOAD_TRADE_SLOT
            trader->TradeAvailableCheckerStart();
        }

        // Achievements, sound, statistics, side-game
        Achievements::achievementCount = R.achievementCount;
        Achievements::rewardsClaimed = R.rewardsClaimed;
#define X(name) Achievements::name = R.name;
        ACH_FAMILIES(X)
#undef X
        Stats::upgradesPurchased = R.animalUpgradeCount;
        Stats::improvementsPurchased = R.improvementCount;
        Stats::boostCount = R.boostCount;
        Achievements::achievementRoboMonkeyApocalypse = R.achievementMonkeyApocalypse;
        Achievements::achievementConquerWorld = R.achievementConquerWorld;
        Achievements::achievementDungBeetleParadise = R.achievementDungBeetleParadise;
        Achievements::achievementNoVisitors = R.achievementNoVisitors;
        if (achievements) {
            achievements->GetImages();
            achievements->MysteryAchievementSetup();
        }
        if (audioUnit) {
            if (R.soundEffectMute) {
                if (soundMuteButton) soundMuteButton->SetIsOnWithoutNotify(false);
                audioUnit->audioSource.SetMute(true);
            }
            if (R.musicMute) {
                if (musicMuteButton) musicMuteButton->SetIsOnWithoutNotify(false);
                audioUnit->musicSource.SetMute(true);
            }
            audioUnit->MusicStart();
        }
        stats->zooStart = R.zooStart;
#define X(member, value) value = R.member;
        LIFETIME_COUNTERS(X)
#undef X
        Stats::zoosSold = Checked("zoosSold", R.zoosSold, 0, INT32_MAX);
        for (std::size_t k = 0; k < stats->pastZooValue.size(); ++k) stats->pastZooValue[k] = At(R.pastZooValue, k);
        for (std::size_t k = 0; k < stats->pastZooSellDate.size(); ++k)
            stats->pastZooSellDate[k] = At(R.pastZooSellDate, k);
        Stats::currentZooStartDate = R.currentZooStartDate;
        if (Stats::zoosSold > 0) Show(help->prestigeDisplay, true);
        Events::eventFreeAdGiftStartTime = R.eventFreeAdGiftStartTime;
        Events::eventDailyGiftStartTime = R.eventDailyGiftStartTime;
        Events::eventFreeGiftStartTime = R.eventFreeGiftStartTime;
        Events::eventStartTime = R.eventStartTime;
        stats->cthulhuActive = R.cthulhuActive;
        stats->beatGame = R.beatGame;
        if (stats->cthulhuActive) {
            Stats::weight = R.weight;
            Stats::level = Checked("level", R.level, 1, kMaxSideGameLevel);
            Stats::sacrificeToggleOn = R.sacrificeToggleOn;
            stats->gemTimeStart = R.gemTimeStart;
            stats->cthulhuGemsAvailable = Checked("cthulhuGemsAvailable", R.cthulhuGemsAvailable, 0, INT32_MAX);
            stats->timeUntilNextGem = R.timeUntilNextGem;
            stats->gemProductionRate = R.gemProductionRate;
        }
        help->cthulhuPostMonkeyApocalypseStarted = R.cthulhuPostMonkeyApocalypseStarted;
        if (help->cthulhuPostMonkeyApocalypseStarted && !stats->cthulhuActive) help->ManualStartCthulhuComments();

        // Catch-up
        if (!GameTime::idleGameTime && gameTime) {
            gameTime->IdleStarterFromSaveLoad();
            idleLoadFromLoadScript = true;
        }
        if (!Stats::cthulhuWasLoaded) {
            stats->CthulhuLoad();
            cthulhuLoadFromLoadScript = true;
        }
        uiUpdates->UpgradeButtonChanger();
        if (Money::cash < 0.0f) Money::cash = 0.0f;
        if (Money::science < 0) Money::science = 0;
        if (stats->cthulhuActive && !Achievements::achievementRoboMonkeyApocalypse && achievements)
            achievements->RoboMonkeyApocalypseAchievement();
        googlePlayNoAutoSignIn = R.googlePlayNoAutoSignIn;
        help->notificationsBool = R.notificationsBool;
        stats->tradeGemsForFossilsCount = R.tradeGemsForFossilsCount;
        stats->tradeGemsForFossilsAmount = R.tradeGemsForFossilsAmount;
        if (animalToolTips) animalToolTips->animalToolTipBool = R.animalToolTipBool;
        stats->bundlePurchasedBool1 = stats->bundlePurchasedBool2 = stats->adsDisablePurchase = true;
        uiUpdates->AnimalBGButtonsFunction();

        // Version-gated state
        if (version > kVersionCheatFlags) {
            for (std::size_t k = 0; k < stats->cheatUsedBool.size(); ++k) stats->cheatUsedBool[k] = At(R.cheatUsedBool, k);
            if (version > kVersionChallenges) {
                for (std::size_t k = 0; k < challenge->animalBadges.size(); ++k)
                    challenge->animalBadges[k] = Checked("animalBadges", At(R.animalBadges, k), 0, INT32_MAX);
                challenge->challengesCompleted = R.challengesCompleted;
                challenge->bestChallengeTier = Checked("bestChallengeTier", R.bestChallengeTier, 0, kMaxChallengeTier);
                challenge->challengeActiveBool = R.challengeActiveBool;
                challenge->challengeRewardReady = R.challengeRewardReady;
                challenge->challengeEndTime = R.challengeEndTime;
                challenge->lastChallengeStartedTime = R.lastChallengeStartedTime;
                challenge->lastChallengeFinishedTime = R.lastChallengeFinishedTime;
                if (version > kVersionChallengeValue) {
                    challenge->endZooValue = R.challengeEndZooValue;
                    if (version > kVersionEscapedAnimal) {
                        events->escapedAnimalLastTime = R.escapedAnimalLastTime;
                        events->escapedAnimalsFoundCount = R.escapedAnimalsFoundCount;
                        events->escapeAnimalSpeciesRandomInt =
                            Checked("escapeAnimalSpeciesRandomInt", R.escapeAnimalSpeciesRandomInt, 0, 39);
                        events->escapeAnimalRandomInt = Checked("escapeAnimalRandomInt", R.escapeAnimalRandomInt, 0, kLastHidingSpot);
                        events->escapeAnimalBool = R.escapeAnimalBool;
                        if (version > kVersionStatues) {
                            for (std::size_t k = 0; k < 8; ++k) {
                                events->statueLevel[k] = Checked("statueLevel", At(R.statueLevel, k), 0, kMaxStatueLevel);
                                events->statueProgress[k] = At(R.statueProgress, k);
                            }
                        }
                    }
                }
            }
        }
        events->CalculateStatueBenefits();
        if (version > kVersionSkins) {
            for (int k = 0; k < 40; ++k) {
                species->animalSpeciesInt[k] = Checked("animalSpeciesInt", At(R.animalSpeciesInt, k), 0, 3);
                for (int c = 1; c < 4; ++c)
                    species->speciesUnlocked[k][c] = R.speciesUnlocked && k < R.speciesUnlocked->rows &&
                                                     c < R.speciesUnlocked->columns && R.speciesUnlocked->at(k, c);
            }
            species->gemsSpentOnSpecies = R.gemsSpentOnSpecies;
            species->animalDetailPanelOpenedOnceBool = R.animalDetailPanelOpenedOnceBool;
            species->skinsTutorialCompleteBool = R.skinsTutorialCompleteBool;
        }
        SkinsSave::UnlockExtraSkins(*this);

        // Finishing
        if (!help->TutorialCompleted) MascotSave::LockTutorialControls(*this);
        uiUpdates->RareAnimalBGFunction();
        uiUpdates->BGZooImagesCheck();
        uiUpdates->ChangeBGPettingZooImage();
        uiUpdates->EntertainerBGImageChange();
        uiUpdates->ZooGateOpenClose();
        stats->DisableAdsSetup();
        challenge->ZooChallengeCheckerStart();
        if (challenge->challengeActiveBool) challenge->ChallengeFunctionStart();
        if (events->escapeAnimalBool) events->EscapeAnimalStart();
        betaRewardClaimedBool = R.betaRewardClaimedBool;
        species->SpeciesInitialization();
        boosts->MatingSpeedCalc();
        ChangeSaveLocationToNormal();
        GDPRBool = R.GDPRbool;
    } catch (const std::exception& e) {
        platform::Log::Warning("Load Exception Error, Attempting to load backup");
        // The file that failed is moved aside, never deleted, before anything can save over it.
        if (path == MainPath() && platform::Files::Exists(path)) {
            const DateTime now = DateTime::Now();
            char stamp[32];
            std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.Year(), now.Month(), now.Day(),
                          now.Hour(), now.Minute(), now.Second());
            const std::string aside = path + ".unreadable-" + stamp;
            if (platform::Files::Rename(path, aside)) platform::Log::Warning("Unreadable save moved to " + aside);
        }
        ChangeSaveLocationToNormal();
        Show(failedToLoadPanel, true);
        if (loadingBackupBool) {
            // The backup does not load either: a new game, the unreadable files left in place.
            if (path == BackupPath()) Reset();
            return;
        }
        if (platform::Files::Exists(BackupPath())) {
            LoadBackupSave();
            platform::Log::Info("About to Load Backup Save From Error");
        } else {
            Reset();
        }
        return;
    }
    if (loadingBackupBool && path == BackupPath()) {
        Show(restoreSavePanel, false);
        Show(restoreSaveConfirmPanel, true);
        platform::Log::Info("Backup Save Loaded");
    }
}

// ---------------------------------------------------------------------------------------------
// Load helpers

void SaveLoad::BoostInForce(platform::ScreenObject* text, platform::Text* display, const char* effect,
                            platform::Button* button) {
    Show(text, true);
    if (display) display->text = effect;
    if (button) button->interactable = false;
}

void SaveLoad::VisitorsCalc() {
    Visitors::visitors = std::nearbyint((powf(static_cast<float>(Stats::speciesOwned), 2.53f) + Visitors::visitorsBonus) *
                                        Visitors::visitorsBoost * Visitors::visitorsMultiplyBonus);
    Visitors::visitorIncomeTotal = (Visitors::visitorIncome + Visitors::visitorIncomeBonus) *
                                   Visitors::visitorIncomeMultiplier * rareAnimals->currentBenefit[12];
    Visitors::incomePerSec = Visitors::visitors * Visitors::visitorIncomeTotal;
}

void SaveLoad::VisitorsFromSaved() {
    VisitorsCalc();
    if (!visitors) return;
    if (visitors->VisitorsDisplay) visitors->VisitorsDisplay->text = platform::NumberText::Format(Visitors::visitors, "#,###0");
    if (visitors->VisitorsDisplay2)
        visitors->VisitorsDisplay2->text = " ($ " + platform::NumberText::Format(Visitors::incomePerSec, "#,###0.#0") + " /sec)";
}

