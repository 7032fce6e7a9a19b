/*
 * Builds five message panels for saving and loading, gives four of them an OK button that hides
 * them, and stores all five in SaveLoad. The same pointers go back to the caller in the view.
 */
#include "app/scene/SavePanels.h"

#include "app/scene/Drawing.h"
#include "persistence/SaveLoad.h"

namespace app {

using platform::ScreenObject;

SavePanelsView BuildSavePanels(ScreenObject& root, SaveLoad& saveLoad) {
    SavePanelsView v;
    v.failedToSavePanel = MessagePanel(&root, "FailedToSavePanel", "Your game could not be saved");
    v.failedToLoadPanel = MessagePanel(&root, "FailedToLoadPanel", "Your saved game could not be loaded");
    v.restoreSavePanel = MessagePanel(&root, "RestoreSavePanel", "Restore your backup save?");
    v.restoreSaveConfirmPanel = MessagePanel(&root, "RestoreSaveConfirmPanel", "Backup save restored");
    v.updateNotesPanel = MessagePanel(&root, "UpdateNotesPanel", "What's new in Pellbrook");
    // The restore question is not in this list, so it gets no button here. Each listener copies
    // its own p, so an OK button hides just the panel it sits on.
    for (ScreenObject* p : {v.failedToSavePanel, v.failedToLoadPanel, v.restoreSaveConfirmPanel, v.updateNotesPanel}) {
        platform::Button* ok = MessageButton(p, "Close", "OK", -150.0f);
        ok->AddListener([p] { p->SetActive(false); });
    }
    saveLoad.failedToSavePanel = v.failedToSavePanel;
    saveLoad.failedToLoadPanel = v.failedToLoadPanel;
    saveLoad.restoreSavePanel = v.restoreSavePanel;
    saveLoad.restoreSaveConfirmPanel = v.restoreSaveConfirmPanel;
    saveLoad.updateNotesPanel = v.updateNotesPanel;
    return v;
}

}  // namespace app
