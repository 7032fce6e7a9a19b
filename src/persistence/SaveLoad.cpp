#include "persistence/SaveLoad.h"

#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "persistence/Notifications.h"
#include "persistence/PlayerData.h"
#include "persistence/SaveLibraryName.h"
#include "platform/Clock.h"
#include "platform/DateTime.h"
#include "platform/FileWriter.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/SceneHelpers.h"
#include "simulation/GameTime.h"
#include "simulation/ItemManager.h"
#include "simulation/Money.h"
#include "simulation/SpeciesTable.h"
#include "simulation/Stats.h"
#include "simulation/UIUpdates.h"

using platform::DateTime;
using platform::Interactable;
using platform::Show;
using platform::Write;

SaveLoad::SaveLoad() {
    RegisterRoutine("AutoSave", [this] { return AutoSave(); });
    RegisterRoutine("BetaRewardDelay", [this] { return BetaRewardDelay(); });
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
    platform::Files::RemoveLeftoverTemporaries();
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
    return {attributionStarted_, googlePlayServicesInitiated, GDPRPanel && GDPRPanel->activeSelf(), unreadableMainKept};
}

void SaveLoad::TakeLaunchState(const LaunchState& launch) {
    attributionStarted_ = launch.attributionStarted;
    googlePlayServicesInitiated = launch.gameServicesInitiated;
    Show(GDPRPanel, launch.consentPanelShown);
    Show(GDPRBackground, launch.consentPanelShown);
    unreadableMainKept = launch.unreadableMainKept;
}

void SaveLoad::OnApplicationQuit() {
    if (Money::cash >= 0.0f) Save();
    else WriteSaveTime();
    if (gameTime) gameTime->PushNotifications();
}

// ---------------------------------------------------------------------------------------------
// Saving

void SaveLoad::WriteSaveTime() {
    platform::Prefs::SetString("sysString", std::to_string(platform::Clock::RecordedNow().ToBinary()));
    platform::Prefs::SaveInBackground();  // a failure is logged by the store
}

void SaveLoad::Save() {
    std::vector<std::uint8_t> bytes;
    try {
        if (KeepsUnreadableMain()) throw std::runtime_error("the unreadable main file is kept");
        persistence::PlayerData record;
        CopyToRecord(record);
        // The library name the record's class names is a setting; "Pellbrook" when none is set.
        platform::nrbf::WriteOptions options;
        options.libraryName = persistence::SaveLibraryName();
        bytes = persistence::WritePlayerData(record, options);
    } catch (const std::exception&) {
        SaveFailed(saveLocation);
        return;
    }
    // Written to a temporary file and renamed over the old one by the background writer: a crash
    // or a full disk mid-save never destroys the previous file, and no frame waits for the disk.
    // A write that fails reaches SaveFailed at the start of a later frame.
    const std::string path = saveLocation;
    platform::FileWriter::Submit(path, std::move(bytes), [this, path] { SaveFailed(path); });
    ChangeSaveLocationToNormal();
    saveSuccessfullBool = true;
}

void SaveLoad::SaveFailed(const std::string& path) {
    platform::Log::Info("Save Failed");
    Show(failedToSavePanel, true);
    // A broken backup location never stops the main saves: the next save goes to the main file.
    if (path == BackupPath()) ChangeSaveLocationToNormal();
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

bool SaveLoad::KeepsUnreadableMain() const { return unreadableMainKept && saveLocation == MainPath(); }

void SaveLoad::DeleteSave() {
    if (!platform::Files::Exists(saveLocation) || KeepsUnreadableMain()) return;
    platform::Files::Delete(saveLocation);
    platform::Log::Info("Save Deleted");
}

void SaveLoad::DeleteBackupSave() {
    if (platform::Files::Exists(BackupPath())) platform::Files::Delete(BackupPath());
}

void SaveLoad::LoadBackupSaveDateDisplay() {
    if (!platform::Files::Exists(BackupPath())) {
        Interactable(backupSaveButton, false);
        Write(backupSaveDateDisplay, "No Backup Save File");
        return;
    }
    Write(backupSaveDateDisplay, "Backup Save Date: " + lastBackUpSaveTime.ToString());
    Interactable(backupSaveButton, true);
}

void SaveLoad::LoadFromPersistantDataPath() {
    // Loading over the running state would keep whatever the backup does not hold; the game
    // builds the scene anew and the fresh scene loads the backup (see OnEnable). A backup that
    // cannot be read leaves the running game as it is.
    auto bytes = platform::Files::Read(BackupPath());
    std::string reason = "cannot open " + BackupPath();
    if (bytes) {
        auto read = persistence::ReadPlayerData(*bytes);
        if (read) {
            restoreBackupRequested = true;
            return;
        }
        reason = read.error();
    }
    LogLoadFailure(reason);
    Show(failedToLoadPanel, true);
}

// ---------------------------------------------------------------------------------------------
// Loading

void SaveLoad::LogLoadFailure(const std::string& reason) {
    platform::Log::Warning("Load Exception Error, Attempting to load backup: " + reason);
}

void SaveLoad::LoadBackupSave() {
    platform::Log::Info("Backup Save Loading");
    loadingBackupBool = true;
    saveLocation = BackupPath();
    Load();
}
