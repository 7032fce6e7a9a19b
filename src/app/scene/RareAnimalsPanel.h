#pragma once
// The rare-animals panel: the owned-animals list (one row a catalogue animal, with its level-up
// button; a row's picture opens the animal's detail panel) and the sell-zoo button; the detail
// panel of one rare animal with the burst behind it.
#include <array>

#include "app/scene/ViewReferences.h"
#include "platform/Button.h"
#include "platform/ScreenObject.h"

class AudioUnit;
class RareAnimals;
class UIManager;

namespace app {

struct RareAnimalsPanelView {
    platform::ScreenObject* panel = nullptr;
    platform::Button* closeButton = nullptr;
    platform::Button* sellZooButton = nullptr;
    std::array<platform::Button*, 20> detailButtons{};  // the row pictures; null off the catalogue
    platform::ScreenObject* burstPanel = nullptr;
    platform::ScreenObject* detailPanel = nullptr;
    platform::Button* detailCloseButton = nullptr;

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        visit("panel", panel);
        visit("closeButton", closeButton);
        visit("sellZooButton", sellZooButton);
        VisitEach(visit, "detailButtons", detailButtons);
        visit("burstPanel", burstPanel);
        visit("detailPanel", detailPanel);
        visit("detailCloseButton", detailCloseButton);
    }
};

RareAnimalsPanelView BuildRareAnimalsPanel(platform::ScreenObject& root, RareAnimals& rareAnimals, UIManager& uiManager,
                                           AudioUnit& audioUnit);

}  // namespace app
