#pragma once
// The offerwall on screen: the offerwall service with its own offers panel (the balance of its
// points and one button per offer, each paying points that the game turns into gems), the boosts
// panel's button that opens it, and the no-connection panel shown when it cannot be opened.
#include <array>
#include <string>

#include "app/scene/PanelKit.h"
#include "app/scene/ViewReferences.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/ScreenObject.h"
#include "platform/Text.h"

namespace platform {
class Offerwall;
}
class Boosts;

namespace app {

struct OfferwallView {
    platform::Offerwall* service = nullptr;
    platform::Button* openButton = nullptr;  // on the boosts panel
    platform::ScreenObject* panel = nullptr;
    platform::Text* balance = nullptr;
    std::array<platform::Button*, 3> offerButtons{};
    platform::Button* closeButton = nullptr;
    platform::ScreenObject* noConnectionPanel = nullptr;
    platform::Button* noConnectionClose = nullptr;

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        visit("service", service);
        visit("openButton", openButton);
        visit("panel", panel);
        visit("balance", balance);
        VisitEach(visit, "offerButtons", offerButtons);
        visit("closeButton", closeButton);
        visit("noConnectionPanel", noConnectionPanel);
        visit("noConnectionClose", noConnectionClose);
    }
};

OfferwallView BuildOfferwall(platform::Engine& engine, platform::ScreenObject& root, const PanelView& boostsPanel,
                             Boosts& boosts);

}  // namespace app
