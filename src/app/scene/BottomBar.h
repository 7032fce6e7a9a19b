#pragma once
// The bottom bar: the buttons that open the rare-animals panel and the sell-zoo panel.
#include "app/scene/ViewReferences.h"
#include "platform/Button.h"
#include "platform/ScreenObject.h"

class RareAnimals;
class Stats;

namespace app {

struct BottomBarView {
    platform::ScreenObject* bar = nullptr;
    platform::Button* rareAnimalsButton = nullptr;
    platform::Button* sellZooButton = nullptr;

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        visit("bar", bar);
        visit("rareAnimalsButton", rareAnimalsButton);
        visit("sellZooButton", sellZooButton);
    }
};

BottomBarView BuildBottomBar(platform::ScreenObject& root, RareAnimals& rareAnimals, Stats& stats);

}  // namespace app
