#pragma once
// The storylines' parts of the help panel: the robot monkey with his portrait, Zoe in her cage,
// the dialogue's four OK buttons, the egg and Cthulhu with the introduction's OK button; the
// small Cthulhu help panel over the side-game's controls; and the side-game's controls that lead
// the introduction on (the Cthulhu button, the sacrifice switch). Sets the storylines' scene
// references of `help`.
#include "app/scene/CthulhuPanel.h"
#include "app/scene/HelpPanel.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/ScreenObject.h"
#include "platform/Text.h"

class Help;

namespace app {

struct StoryPanelsView {
    platform::ScreenObject* roboMonkey = nullptr;
    platform::Image* roboMonkeyPortrait = nullptr;
    platform::ScreenObject* zoeCaged = nullptr;
    platform::Button *roboMonkeyOK = nullptr, *roboMonkeyOK2 = nullptr, *roboMonkeyOK3 = nullptr,
                     *roboMonkeyOK4 = nullptr;
    platform::ScreenObject* cthulhuEgg = nullptr;
    platform::ScreenObject* cthulhuImage = nullptr;
    platform::Button* cthulhuOK = nullptr;
    platform::ScreenObject* cthulhuHelpPanel = nullptr;
    platform::Text* cthulhuHelpText = nullptr;
    platform::Button* cthulhuOK2 = nullptr;

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        visit("roboMonkey", roboMonkey);
        visit("roboMonkeyPortrait", roboMonkeyPortrait);
        visit("zoeCaged", zoeCaged);
        visit("roboMonkeyOK", roboMonkeyOK);
        visit("roboMonkeyOK2", roboMonkeyOK2);
        visit("roboMonkeyOK3", roboMonkeyOK3);
        visit("roboMonkeyOK4", roboMonkeyOK4);
        visit("cthulhuEgg", cthulhuEgg);
        visit("cthulhuImage", cthulhuImage);
        visit("cthulhuOK", cthulhuOK);
        visit("cthulhuHelpPanel", cthulhuHelpPanel);
        visit("cthulhuHelpText", cthulhuHelpText);
        visit("cthulhuOK2", cthulhuOK2);
    }
};

StoryPanelsView BuildStoryPanels(platform::ScreenObject& root, const HelpPanelView& helpPanel,
                                 const CthulhuView& cthulhu, Help& help);

}  // namespace app
