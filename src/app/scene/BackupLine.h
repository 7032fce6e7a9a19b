#pragma once
// The backup line: the backup save's date, its restore button (off until a backup file is found)
// and a button that looks for the backup again (until the settings panel lands). The game refreshes
// it once the launch's load is done, as opening the settings would.
#include "app/scene/ViewReferences.h"
#include "platform/Button.h"
#include "platform/ScreenObject.h"
#include "platform/Text.h"

class SaveLoad;

namespace app {

struct BackupLineView {
    platform::ScreenObject* line = nullptr;
    platform::Text* dateText = nullptr;
    platform::Button* restoreButton = nullptr;
    platform::Button* refreshButton = nullptr;

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        visit("line", line);
        visit("dateText", dateText);
        visit("restoreButton", restoreButton);
        visit("refreshButton", refreshButton);
    }
};

BackupLineView BuildBackupLine(platform::ScreenObject& root, SaveLoad& saveLoad);

}  // namespace app
