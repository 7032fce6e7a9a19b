#pragma once
// The sell-zoo panel: the zoo's value and its fossils, the sale and the double sale (for gems),
// each behind a confirmation of its own.
#include "app/scene/ViewReferences.h"
#include "platform/Button.h"
#include "platform/ScreenObject.h"

class Stats;
class UIManager;

namespace app {

struct SellZooPanelView {
    platform::ScreenObject* panel = nullptr;
    platform::Button* closeButton = nullptr;
    platform::ScreenObject* confirmPanel = nullptr;
    platform::Button* confirmButton = nullptr;
    platform::Button* cancelButton = nullptr;
    platform::ScreenObject* doubleSaleConfirmPanel = nullptr;
    platform::Button* doubleSaleConfirmButton = nullptr;
    platform::Button* doubleSaleCancelButton = nullptr;

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        visit("panel", panel);
        visit("closeButton", closeButton);
        visit("confirmPanel", confirmPanel);
        visit("confirmButton", confirmButton);
        visit("cancelButton", cancelButton);
        visit("doubleSaleConfirmPanel", doubleSaleConfirmPanel);
        visit("doubleSaleConfirmButton", doubleSaleConfirmButton);
        visit("doubleSaleCancelButton", doubleSaleCancelButton);
    }
};

SellZooPanelView BuildSellZooPanel(platform::ScreenObject& root, Stats& stats, UIManager& uiManager);

}  // namespace app
