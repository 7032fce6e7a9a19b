#include "simulation/ZooBackgroundSave.h"

#include "persistence/SaveLoad.h"
#include "platform/SceneHelpers.h"
#include "simulation/UIUpdates.h"

using platform::Show;

namespace ZooBackgroundSave {

// ---------------------------------------------------------------------------------------------
// Load

void AfterLoad(SaveLoad& s) {
    UIUpdates& ui = *s.uiUpdates;
    ui.RareAnimalBGFunction();
    ui.BGZooImagesCheck();
    ui.ChangeBGPettingZooImage();
    ui.EntertainerBGImageChange();
    ui.ZooGateOpenClose();
}

// ---------------------------------------------------------------------------------------------
// New game

void NewGame(SaveLoad& s) {
    UIUpdates& ui = *s.uiUpdates;
    ui.ZooBGClearAnimals();
    for (platform::ScreenObject* o : ui.BGScenery()) Show(o, false);
    for (platform::ScreenObject* o : ui.rareAnimalBGImage) Show(o, false);
    ui.ZooGateOpenClose();
}

// ---------------------------------------------------------------------------------------------
// Zoo sale

void Sale(SaveLoad& s, int oldSpeciesCount) {
    UIUpdates& ui = *s.uiUpdates;
    for (int k = 1; k < oldSpeciesCount; ++k) Show(ui.animalBGButtonObject, k, false);
    for (platform::ScreenObject* o : ui.BGScenery()) Show(o, false);
    ui.ChangeBGPettingZooImage();
}

}  // namespace ZooBackgroundSave
