#pragma once
// The per-species upgrade panel: the species' name, and for each of its four upgrades (birth rate,
// death rate, sell price, enclosure) the level, the current effect and the buy button with its
// price; a close button. It slides in from below over the zoo and starts slid out, switched off.
#include <string>

#include "app/scene/ViewReferences.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/ScreenObject.h"
#include "platform/Text.h"

class UIManager;
class UpgradeManager2;

namespace app {

// One upgrade's line of the panel.
struct UpgradeLineView {
    platform::Text* level = nullptr;
    platform::Text* effect = nullptr;
    platform::Button* buy = nullptr;
    platform::Text* price = nullptr;  // on the buy button

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        visit("level", level);
        visit("effect", effect);
        visit("buy", buy);
        visit("price", price);
    }
};

struct UpgradePanelView {
    platform::ScreenObject* panel = nullptr;  // the root, switched off while slid out
    platform::Animator* slide = nullptr;      // its "isHidden" slide
    platform::Text* title = nullptr;
    UpgradeLineView birthRate, deathRate, sellPrice, enclosure;
    platform::Button* closeButton = nullptr;

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        visit("panel", panel);
        visit("slide", slide);
        visit("title", title);
        auto in = [&visit](const char* line) {
            return [&visit, line](const std::string& name, const void* p) { visit(std::string(line) + "." + name, p); };
        };
        birthRate.ForEachReference(in("birthRate"));
        deathRate.ForEachReference(in("deathRate"));
        sellPrice.ForEachReference(in("sellPrice"));
        enclosure.ForEachReference(in("enclosure"));
        visit("closeButton", closeButton);
    }
};

UpgradePanelView BuildUpgradePanel(platform::ScreenObject& root, UpgradeManager2& upgrades, UIManager& uiManager);

}  // namespace app
