#include "app/scene/WelcomeScreen.h"

#include "app/scene/Drawing.h"
#include "interface/Help.h"

namespace app {

WelcomeScreenView BuildWelcomeScreen(platform::ScreenObject& root, Help& help) {
    WelcomeScreenView v;
    v.panel = MessagePanel(&root, "WelcomeScreenPanel", "Pellbrook");
    help.welcomeScreenPanel = v.panel;
    v.playButton = MessageButton(v.panel, "Play", "Play", -150.0f);
    v.playButton->AddListener([h = &help] { h->WelcomeScreenPlay(); });
    return v;
}

}  // namespace app
