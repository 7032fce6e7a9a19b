#pragma once
// The contents of the rare-animal pick panel: three offer columns (picture, name, rarity, bonus,
// and a purchase button with the price in fossils), the notice that none is left, the reroll
// button, and the slot display with the button that buys one more slot for gems.
#include <array>

#include "app/scene/ViewReferences.h"
#include "platform/Button.h"
#include "platform/ScreenObject.h"

class RareAnimals;

namespace app {

struct PickRareAnimalPanelView {
    std::array<platform::ScreenObject*, 3> columns{};
    std::array<platform::Button*, 3> purchaseButtons{};
    platform::ScreenObject* noneLeftNotice = nullptr;
    platform::Button* rerollButton = nullptr;
    platform::Button* increaseSlotsButton = nullptr;

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        VisitEach(visit, "columns", columns);
        VisitEach(visit, "purchaseButtons", purchaseButtons);
        visit("noneLeftNotice", noneLeftNotice);
        visit("rerollButton", rerollButton);
        visit("increaseSlotsButton", increaseSlotsButton);
    }
};

// Fills `panel`, the pick panel's root (its heading and close button are there already).
PickRareAnimalPanelView BuildPickRareAnimalPanel(platform::ScreenObject& panel, RareAnimals& rareAnimals);

}  // namespace app
