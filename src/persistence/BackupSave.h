#pragma once
// The save's own bookkeeping in the save and the load: the save flag, the version a record was
// written by, and the backup copy's time and flag.
class SaveLoad;
namespace persistence { struct PlayerData; }

namespace BackupSave {

// Save copy
// Member 1: the save flag as it stood; every save then sets it.
void CopySaveFlag(persistence::PlayerData& d);
// Members 526-527: the backup copy's time and flag.
void CopyBackup(persistence::PlayerData& d, const SaveLoad& s);
// Member 547: the version.
void CopyVersion(persistence::PlayerData& d, const SaveLoad& s);

// Load
// The version the record was written by; the backup copy's time and flag.
void LoadVersionAndBackup(const persistence::PlayerData& R, SaveLoad& s);

}  // namespace BackupSave
