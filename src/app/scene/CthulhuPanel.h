#pragma once
// The Cthulhu side-game on screen: the weight summary and the sacrifice switch on the main screen,
// the button above the bottom bar with its two icons, Cthulhu's panel (three pictures, level,
// weight, gem timer, level-up and claim), the game-end panel, the sacrifice labels and pictures
// of the species rows' sell buttons, and (with the developer option) the side-game's cheats.
#include <array>
#include <map>
#include <string>

#include "app/scene/PanelKit.h"
#include "app/scene/SpeciesRow.h"
#include "platform/Button.h"
#include "platform/ScreenObject.h"

class Stats;
class UIManager;

namespace app {

struct CthulhuView {
    platform::ScreenObject* summary = nullptr;       // the main screen's weight summary
    platform::Button* sacrificeToggle = nullptr;
    platform::Button* bottomButton = nullptr;
    PanelView panel;
    platform::ScreenObject* gameEndPanel = nullptr;
    platform::Button* gameEndOkButton = nullptr;
    std::map<std::string, platform::Button*> cheats;  // by operation name; empty without the option

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        visit("summary", summary);
        visit("sacrificeToggle", sacrificeToggle);
        visit("bottomButton", bottomButton);
        panel.ForEachReference([&visit](const std::string& n, const void* p) { visit("panel." + n, p); });
        visit("gameEndPanel", gameEndPanel);
        visit("gameEndOkButton", gameEndOkButton);
        for (const auto& [name, button] : cheats) visit("cheats." + name, button);
    }
};

// Builds the side-game's objects and sets the side-game's scene references of `stats`.
CthulhuView BuildCthulhu(platform::ScreenObject& root, std::array<SpeciesRowView, 40>& rows, Stats& stats,
                         UIManager& ui, bool developer);

}  // namespace app
