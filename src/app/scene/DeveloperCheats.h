#pragma once
// The developer cheat buttons (only with the developer option): each runs one cheat of the first
// species row's buy and sell handler.
#include <map>
#include <string>

#include "app/scene/ViewReferences.h"
#include "platform/Button.h"
#include "platform/ScreenObject.h"

class BuySell;

namespace app {

struct DeveloperCheatsView {
    platform::ScreenObject* bar = nullptr;
    std::map<std::string, platform::Button*> buttons;  // by operation name; empty without the option

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        visit("bar", bar);
        for (const auto& [name, button] : buttons) visit("buttons." + name, button);
    }
};

DeveloperCheatsView BuildDeveloperCheats(platform::ScreenObject& root, BuySell& target);

}  // namespace app
