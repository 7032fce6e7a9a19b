#pragma once
// The statistics: the button that opens the panel (beside the open-zoo sign) and the panel with
// its lines.
#include <map>
#include <string>

#include "app/scene/ViewReferences.h"
#include "platform/Button.h"
#include "platform/ScreenObject.h"
#include "platform/Text.h"

class Stats;

namespace app {

struct StatisticsPanelView {
    platform::ScreenObject* panel = nullptr;
    platform::Button* closeButton = nullptr;
    std::map<std::string, platform::Text*> lines;  // by their field name in Stats

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        visit("panel", panel);
        visit("closeButton", closeButton);
        for (const auto& [field, line] : lines) visit("lines." + field, line);
    }
};

platform::Button* BuildStatisticsButton(platform::ScreenObject& root, Stats& stats);
StatisticsPanelView BuildStatisticsPanel(platform::ScreenObject& root, Stats& stats);

}  // namespace app
