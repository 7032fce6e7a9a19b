#pragma once
// The tutorial's three pointers: at the dung beetles' buy button, at their upgrade button and at
// the upgrade panel's birth-rate purchase. They ride on what they point at, hidden until the
// tutorial shows them.
#include "app/scene/ViewReferences.h"
#include "platform/ScreenObject.h"

namespace app {

struct SpeciesRowView;
struct UpgradePanelView;

struct TutorialArrowsView {
    platform::ScreenObject* buy = nullptr;
    platform::ScreenObject* upgrade = nullptr;
    platform::ScreenObject* birthRate = nullptr;

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        visit("buy", buy);
        visit("upgrade", upgrade);
        visit("birthRate", birthRate);
    }
};

TutorialArrowsView BuildTutorialArrows(const SpeciesRowView& firstRow, const UpgradePanelView& upgradePanel);

}  // namespace app
