#pragma once
// The settings panel with the buttons to its sub-panels (help, credits, change log, other games,
// and game services where the platform has them), the players' chat link and the switch that turns
// the mascot's timed comments off. The settings' other controls come with the settings feature;
// every sub-panel shows its heading and its text and closes with its own button; the other-games
// sub-panel links to the two games' store pages.
#include <array>
#include <string>

#include "app/scene/PanelKit.h"
#include "app/scene/ViewReferences.h"
#include "platform/Toggle.h"

class AudioUnit;
class Help;
class UIManager;

namespace app {

struct SettingsPanelView {
    PanelView settings;
    // In the order help, credits, change log, other games, game services.
    std::array<platform::Button*, 5> openButtons{};
    std::array<PanelView, 5> subPanels{};
    platform::Toggle* commentsToggle = nullptr;  // on: no timed comments
    // The chat invite (on the settings), then the two other games (on their sub-panel).
    std::array<platform::Button*, 3> linkButtons{};

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        settings.ForEachReference([&visit](const std::string& n, const void* p) { visit("settings." + n, p); });
        VisitEach(visit, "openButtons", openButtons);
        for (std::size_t k = 0; k < subPanels.size(); ++k)
            subPanels[k].ForEachReference([&visit, k](const std::string& n, const void* p) {
                visit("subPanels[" + std::to_string(k) + "]." + n, p);
            });
        visit("commentsToggle", commentsToggle);
        VisitEach(visit, "linkButtons", linkButtons);
    }
};

// The settings' sub-panels cover the settings' own controls, the ones other builders add too; run
// once every control is in place.
void KeepSettingsSubPanelsInFront(const SettingsPanelView& settings);

SettingsPanelView BuildSettingsPanel(platform::ScreenObject& root, UIManager& uiManager, AudioUnit& audioUnit,
                                     Help& help);

}  // namespace app
