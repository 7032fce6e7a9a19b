#pragma once
// The achievements panel's contents: the controls of its two tabs, the goals tab (a row for each of
// the thirteen goal families with seven stars, a text, a bar and a picture, and the four special
// entries below them), the animals tab (a row for each species with three stars), the counters
// with the next reward's bar, and the tooltip that tells what the rewards are. A species' picture
// opens the animal summary at its row, the rare animals' picture their panel.
#include <array>
#include <string>

#include "app/scene/BottomPanels.h"
#include "app/scene/ViewReferences.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/ScreenObject.h"
#include "platform/Slider.h"
#include "platform/Text.h"

class Achievements;
class AchievementToolTips;
class UIManager;

namespace app {

struct AchievementsPanelView {
    platform::Button* goalsTabButton = nullptr;
    platform::Button* animalsTabButton = nullptr;
    std::array<platform::ScreenObject*, 13> goalRows{};
    std::array<platform::ScreenObject*, 4> specialRows{};
    std::array<platform::ScreenObject*, 40> animalRows{};
    std::array<platform::Button*, 40> speciesShortcuts{};
    platform::Button* rareAnimalsShortcut = nullptr;
    platform::Text* countText = nullptr;
    platform::Text* nextRewardText = nullptr;
    platform::Slider* totalBar = nullptr;
    platform::Button* toolTipButton = nullptr;
    platform::ScreenObject* toolTip = nullptr;
    AchievementToolTips* toolTips = nullptr;

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        visit("goalsTabButton", goalsTabButton);
        visit("animalsTabButton", animalsTabButton);
        VisitEach(visit, "goalRows", goalRows);
        VisitEach(visit, "specialRows", specialRows);
        VisitEach(visit, "animalRows", animalRows);
        VisitEach(visit, "speciesShortcuts", speciesShortcuts);
        visit("rareAnimalsShortcut", rareAnimalsShortcut);
        visit("countText", countText);
        visit("nextRewardText", nextRewardText);
        visit("totalBar", totalBar);
        visit("toolTipButton", toolTipButton);
        visit("toolTip", toolTip);
        visit("toolTips", toolTips);
    }
};

// Fills the achievements panel and its two tabs that the bottom panels made.
AchievementsPanelView BuildAchievementsPanel(platform::Engine& engine, const BottomPanelsView& panels,
                                             Achievements& achievements, UIManager& uiManager);

}  // namespace app
