#pragma once
// The notices of saving and loading: a save or a load failed, the backup restore's question and
// its confirmation, and the update notes. Each but the restore question closes with its OK button.
#include "app/scene/ViewReferences.h"
#include "platform/ScreenObject.h"

class SaveLoad;

namespace app {

struct SavePanelsView {
    platform::ScreenObject* failedToSavePanel = nullptr;
    platform::ScreenObject* failedToLoadPanel = nullptr;
    platform::ScreenObject* restoreSavePanel = nullptr;
    platform::ScreenObject* restoreSaveConfirmPanel = nullptr;
    platform::ScreenObject* updateNotesPanel = nullptr;

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        visit("failedToSavePanel", failedToSavePanel);
        visit("failedToLoadPanel", failedToLoadPanel);
        visit("restoreSavePanel", restoreSavePanel);
        visit("restoreSaveConfirmPanel", restoreSaveConfirmPanel);
        visit("updateNotesPanel", updateNotesPanel);
    }
};

SavePanelsView BuildSavePanels(platform::ScreenObject& root, SaveLoad& saveLoad);

}  // namespace app
