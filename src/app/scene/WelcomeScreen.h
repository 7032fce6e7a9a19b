#pragma once
// The new game's welcome panel. Its play button stands in for the tutorial's question until the
// tutorial lands (see Help::WelcomeScreenPlay).
#include "app/scene/ViewReferences.h"
#include "platform/Button.h"
#include "platform/ScreenObject.h"

class Help;
class UIManager;

namespace app {

struct WelcomeScreenView {
    platform::ScreenObject* panel = nullptr;
    platform::Button* playButton = nullptr;

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        visit("panel", panel);
        visit("playButton", playButton);
    }
};

WelcomeScreenView BuildWelcomeScreen(platform::ScreenObject& root, Help& help, UIManager& uiManager);

}  // namespace app
