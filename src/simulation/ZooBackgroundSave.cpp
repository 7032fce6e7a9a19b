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
    // The clearing above goes by the owned count, already back at one here, and the loop only
    // refreshes the owned blocks: the old zoo's animals from species 10 on and its tap targets past
    // the first species would stay.
    for (const UIUpdates::AnimalPictures& pictures : ui.animalImage)
        for (platform::ScreenObject* picture : pictures) Show(picture, false);
    for (int k = 1; k < static_cast<int>(ui.animalBGButtonObject.size()); ++k) Show(ui.animalBGButtonObject, k, false);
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
