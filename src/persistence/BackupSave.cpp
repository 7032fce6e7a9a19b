/*
 * Moves the save flag, the version and the backup fields between SaveLoad and a PlayerData record,
 * one way for a save and the other for a load.
 */
#include "persistence/BackupSave.h"

#include "persistence/PlayerData.h"
#include "persistence/SaveLoad.h"

namespace BackupSave {

// ---------------------------------------------------------------------------------------------
// Save copy

void CopySaveFlag(persistence::PlayerData& d) {
    // Copied before it is set: if the flag was false, this record stores false and the next one
    // true.
    d.yesSaveFile = SaveLoad::yesSaveFile;
    SaveLoad::yesSaveFile = true;
}

void CopyBackup(persistence::PlayerData& d, const SaveLoad& s) {
    d.lastBackupSaveTime = s.lastBackUpSaveTime;
    d.backupSaveExists = s.backupSaveExists;
}

void CopyVersion(persistence::PlayerData& d, const SaveLoad& s) { d.versionNumber = s.versionNumber; }

// ---------------------------------------------------------------------------------------------
// Load

void LoadVersionAndBackup(const persistence::PlayerData& R, SaveLoad& s) {
    s.versionNumber = R.versionNumber;
    s.lastBackUpSaveTime = R.lastBackupSaveTime;
    s.backupSaveExists = R.backupSaveExists;
}

}  // namespace BackupSave
