#include "app/scene/BackupLine.h"

#include "app/scene/Drawing.h"
#include "persistence/SaveLoad.h"

namespace app {

using platform::Text;

BackupLineView BuildBackupLine(platform::ScreenObject& root, SaveLoad& saveLoad) {
    BackupLineView v;
    // Below the bottom bar: the date on a line of its own, the two buttons under it.
    v.line = root.AddChild("BackupLine");
    v.line->SetAnchoredPosition({0.0f, -825.0f});
    v.line->size = {1080.0f, 120.0f};
    v.dateText = Label(v.line, "Date", {0.0f, 33.0f}, {1040.0f, 46.0f}, "", 28.0f, Text::Align::Center, kDark);
    v.restoreButton = MakeButton(v.line, "Restore", {-200.0f, -27.0f}, {360.0f, 66.0f}, "Restore Backup", kGreen, 32.0f);
    v.restoreButton->interactable = false;  // until the backup line finds a backup file
    v.restoreButton->AddListener([s = &saveLoad] { s->LoadFromPersistantDataPath(); });
    // It writes nothing: it looks for the backup file again and tells its date.
    v.refreshButton = MakeButton(v.line, "Refresh", {200.0f, -27.0f}, {360.0f, 66.0f}, "Check Backup", kGreen, 32.0f);
    v.refreshButton->AddListener([s = &saveLoad] { s->LoadBackupSaveDateDisplay(); });
    saveLoad.backupSaveDateDisplay = v.dateText;
    saveLoad.backupSaveButton = v.restoreButton;
    return v;
}

}  // namespace app
