#pragma once
// The information buttons and their tooltip bubbles: three on the visitor boost's row, and one at
// the top left of ten panels (rare animals, sell zoo, trading post, statistics, improvements,
// animal summary, statues, challenge start, boosts, species upgrades). A bubble of the panels
// closes when tapped; the visitor boost's go only by their timers.
#include <array>
#include <string>

#include "app/scene/ViewReferences.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/ScreenObject.h"

class ToolTips;

namespace app {

struct InfoToolTipsView {
    ToolTips* toolTips = nullptr;
    // Tooltips 2 to 14 in order: the button that shows each, and its bubble.
    std::array<platform::Button*, 13> showButtons{};
    std::array<platform::ScreenObject*, 13> bubbles{};
    std::array<platform::Button*, 10> stopButtons{};  // the bubbles of tooltips 5 to 14

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        visit("toolTips", toolTips);
        VisitEach(visit, "showButtons", showButtons);
        VisitEach(visit, "bubbles", bubbles);
        VisitEach(visit, "stopButtons", stopButtons);
    }
};

// The roots of the panels with an information button: rare animals, sell zoo, trading post,
// statistics, improvements, animal summary, statues, challenge start, boosts, species upgrades.
using InfoToolTipPanels = std::array<platform::ScreenObject*, 10>;

// `visitorBoostRow` is the visitor boost's row on the boosts panel.
InfoToolTipsView BuildInfoToolTips(platform::Engine& engine, platform::ScreenObject& systems,
                                   platform::ScreenObject& visitorBoostRow, const InfoToolTipPanels& panels);

}  // namespace app
