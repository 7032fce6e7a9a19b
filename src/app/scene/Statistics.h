#pragma once
// The statistics panel (the bottom bar's statistics button opens it) with its three tabs: the
// current zoo's lines, the lifetime lines and the list of the first 200 zoos sold.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "app/scene/ViewReferences.h"
#include "platform/Button.h"
#include "platform/ScreenObject.h"
#include "platform/Text.h"

class AudioUnit;
class Stats;
class UIManager;

namespace app {

struct StatisticsPanelView {
    platform::ScreenObject* panel = nullptr;
    platform::Button* closeButton = nullptr;
    std::map<std::string, platform::Text*> lines;  // by their field name in Stats
    // In the order current zoo, lifetime, past zoos.
    std::array<platform::ScreenObject*, 3> tabs{};
    std::array<platform::Button*, 3> tabButtons{};
    std::array<platform::Text*, 3> tabCaptions{};
    // The past-zoos list, one row a zoo sold (date and value).
    std::vector<platform::ScreenObject*> pastZooRows;
    std::vector<platform::Text*> pastZooDates, pastZooValues;

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        visit("panel", panel);
        visit("closeButton", closeButton);
        for (const auto& [field, line] : lines) visit("lines." + field, line);
        VisitEach(visit, "tabs", tabs);
        VisitEach(visit, "tabButtons", tabButtons);
        VisitEach(visit, "tabCaptions", tabCaptions);
        VisitEach(visit, "pastZooRows", pastZooRows);
        VisitEach(visit, "pastZooDates", pastZooDates);
        VisitEach(visit, "pastZooValues", pastZooValues);
    }
};

StatisticsPanelView BuildStatisticsPanel(platform::ScreenObject& root, Stats& stats, UIManager& uiManager,
                                         AudioUnit& audioUnit);

}  // namespace app
