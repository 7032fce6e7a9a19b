#pragma once
// The statistics panel with its lines (the bottom bar's statistics button opens it).
#include <map>
#include <string>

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

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        visit("panel", panel);
        visit("closeButton", closeButton);
        for (const auto& [field, line] : lines) visit("lines." + field, line);
    }
};

StatisticsPanelView BuildStatisticsPanel(platform::ScreenObject& root, Stats& stats, UIManager& uiManager,
                                         AudioUnit& audioUnit);

}  // namespace app
