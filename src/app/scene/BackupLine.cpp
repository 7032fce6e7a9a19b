#include "app/scene/BackupLine.h"

#include "app/scene/Drawing.h"
#include "persistence/SaveLoad.h"

namespace app {

BackupLineView BuildBackupLine(platform::ScreenObject& root, SaveLoad& saveLoad) {
    BackupLineView v;
    v.line = root.AddChild("BackupLine");
    v.line->SetAnchoredPosition({0.0f, -800.0f});
    v.line->size = {900.0f, 160.0f};
    v.dateText = MessageLine(v.line, "Date", 40.0f);
    v.restoreButton = MessageButton(v.line, "Restore", "Restore", -40.0f);
    v.restoreButton->owner()->SetAnchoredPosition({-200.0f, -40.0f});
    v.restoreButton->interactable = false;  // until the backup line finds a backup file
    v.restoreButton->AddListener([s = &saveLoad] { s->LoadFromPersistantDataPath(); });
    v.refreshButton = MessageButton(v.line, "Refresh", "Backup", -40.0f);
    v.refreshButton->owner()->SetAnchoredPosition({200.0f, -40.0f});
    v.refreshButton->AddListener([s = &saveLoad] { s->LoadBackupSaveDateDisplay(); });
    saveLoad.backupSaveDateDisplay = v.dateText;
    saveLoad.backupSaveButton = v.restoreButton;
    return v;
}

}  // namespace app
