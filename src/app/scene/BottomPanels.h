#pragma once
// The panels the bottom bar opens whose contents come with their own features: the animal
// summary, the boosts, the trading post and the achievements (with its goals and animals tabs).
// Each shows its heading and closes with its own button.
#include <string>

#include "app/scene/ViewReferences.h"
#include "platform/Button.h"
#include "platform/ScreenObject.h"

class AudioUnit;
class UIManager;

namespace app {

struct PanelView {
    platform::ScreenObject* panel = nullptr;
    platform::Button* closeButton = nullptr;

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        visit("panel", panel);
        visit("closeButton", closeButton);
    }
};

struct BottomPanelsView {
    PanelView animalSummary;
    PanelView boosts;
    PanelView tradingPost;
    PanelView achievements;
    platform::ScreenObject* achievementGoalsTab = nullptr;
    platform::ScreenObject* achievementAnimalsTab = nullptr;

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        auto in = [&visit](const char* view) {
            return [&visit, view](const std::string& n, const void* p) { visit(std::string(view) + "." + n, p); };
        };
        animalSummary.ForEachReference(in("animalSummary"));
        boosts.ForEachReference(in("boosts"));
        tradingPost.ForEachReference(in("tradingPost"));
        achievements.ForEachReference(in("achievements"));
        visit("achievementGoalsTab", achievementGoalsTab);
        visit("achievementAnimalsTab", achievementAnimalsTab);
    }
};

BottomPanelsView BuildBottomPanels(platform::ScreenObject& root, UIManager& uiManager, AudioUnit& audioUnit);

}  // namespace app
