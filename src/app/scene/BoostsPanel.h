#pragma once
// The boosts' screens: the boosts panel's six rows (the breeding boost, then the five bought with
// gems, each with its effect, its button and, for the timed ones, a countdown in the button's
// place), the donation panel's four pictures and counts, the time warp's overlay, the top bar's
// breeding entry in its two forms and the breeding boost's own panel that the entry opens.
#include <array>
#include <string>

#include "app/scene/PanelKit.h"
#include "app/scene/TopBar.h"
#include "app/scene/ViewReferences.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/ScreenObject.h"
#include "platform/Text.h"

class Boosts;

namespace app {

struct BoostsPanelView {
    // The purchase buttons in boost order: 1 (the breeding boost's video button) to 6.
    std::array<platform::Button*, 6> buttons{};
    std::array<platform::Text*, 5> prices{};  // boosts 2 to 6
    platform::Text* windfallDescription = nullptr;
    std::array<platform::Text*, 3> effects{};     // boosts 1 to 3
    std::array<platform::Text*, 3> countdowns{};  // boosts 1 to 3
    platform::Image* boostedSpecies = nullptr;
    std::array<platform::Image*, 4> donationPictures{};
    std::array<platform::Text*, 4> donationCounts{};
    platform::ScreenObject* timeWarp = nullptr;
    platform::ScreenObject* topEntryInactive = nullptr;
    platform::Button* topEntryButton = nullptr;
    platform::ScreenObject* topEntryActive = nullptr;
    platform::Text* topEntryMinutes = nullptr;
    platform::ScreenObject* matingPanel = nullptr;
    platform::Button* matingPanelClose = nullptr;

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        VisitEach(visit, "buttons", buttons);
        VisitEach(visit, "prices", prices);
        visit("windfallDescription", windfallDescription);
        VisitEach(visit, "effects", effects);
        VisitEach(visit, "countdowns", countdowns);
        visit("boostedSpecies", boostedSpecies);
        VisitEach(visit, "donationPictures", donationPictures);
        VisitEach(visit, "donationCounts", donationCounts);
        visit("timeWarp", timeWarp);
        visit("topEntryInactive", topEntryInactive);
        visit("topEntryButton", topEntryButton);
        visit("topEntryActive", topEntryActive);
        visit("topEntryMinutes", topEntryMinutes);
        visit("matingPanel", matingPanel);
        visit("matingPanelClose", matingPanelClose);
    }
};

// Fills the boosts panel and the donation panel that the bottom and gift panels made, puts the
// breeding entry on the top bar and the overlays over everything, and hands the boosts their parts.
BoostsPanelView BuildBoostsPanel(platform::ScreenObject& root, const PanelView& boostsPanel,
                                 const PanelView& donationPanel, const TopBarView& topBar, Boosts& boosts);

}  // namespace app
