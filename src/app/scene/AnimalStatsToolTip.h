#pragma once
// The animal summary's species list and the statistics tooltip: one row per species in a scroll
// view, with the species' picture and name; a tap on the picture shows the tooltip hanging below
// and to the right of it, with a line each for the animals bought, sold, born and dead, the
// population and value change a second, the value and the cash Shinigami has paid; its cross
// closes it.
#include <array>

#include "app/scene/ViewReferences.h"
#include "platform/Button.h"
#include "platform/ScreenObject.h"
#include "platform/Text.h"

class AnimalToolTips;

namespace app {

struct AnimalStatsToolTipView {
    platform::ScreenObject* scrollView = nullptr;
    platform::ScreenObject* content = nullptr;  // the rows, moved to scroll the list
    std::array<platform::ScreenObject*, 40> rows{};
    std::array<platform::ScreenObject*, 40> pictures{};
    std::array<platform::Button*, 40> pictureButtons{};
    // Each row's challenge-badge marker ("+20%"), hidden until the species has a badge.
    std::array<platform::ScreenObject*, 40> badges{};
    std::array<platform::Text*, 40> badgeTexts{};
    platform::ScreenObject* toolTip = nullptr;  // the anchor at the bubble's top left corner
    platform::ScreenObject* textBox = nullptr;
    std::array<platform::Text*, 8> lines{};
    platform::ScreenObject* shinigamiLine = nullptr;
    platform::Button* closeButton = nullptr;

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        visit("scrollView", scrollView);
        visit("content", content);
        VisitEach(visit, "rows", rows);
        VisitEach(visit, "pictures", pictures);
        VisitEach(visit, "pictureButtons", pictureButtons);
        VisitEach(visit, "badges", badges);
        VisitEach(visit, "badgeTexts", badgeTexts);
        visit("toolTip", toolTip);
        visit("textBox", textBox);
        VisitEach(visit, "lines", lines);
        visit("shinigamiLine", shinigamiLine);
        visit("closeButton", closeButton);
    }
};

// Fills the animal summary panel's root (its heading and close button are there already).
AnimalStatsToolTipView BuildAnimalStatsToolTip(platform::ScreenObject& summaryPanel, AnimalToolTips& toolTips);

}  // namespace app
