#pragma once
// The statue panel's rows, one a biome: its name, the statue's picture, level and breeding bonus,
// its 16 progress bars and its build-a-step button. The rows after the forest show once their
// biome is open.
#include <array>

#include "platform/Button.h"
#include "platform/ScreenObject.h"

class Events;

namespace app {

struct StatuePanelView {
    std::array<platform::ScreenObject*, 8> rows{};
    std::array<platform::Button*, 8> stepButtons{};

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        for (std::size_t k = 0; k < rows.size(); ++k) {
            visit("rows[" + std::to_string(k) + "]", rows[k]);
            visit("stepButtons[" + std::to_string(k) + "]", stepButtons[k]);
        }
    }
};

StatuePanelView BuildStatuePanel(platform::ScreenObject& panel, Events& events);

}  // namespace app
