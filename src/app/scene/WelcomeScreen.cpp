#include "app/scene/WelcomeScreen.h"

#include "app/scene/Drawing.h"
#include "app/scene/PanelKit.h"
#include "interface/Help.h"
#include "interface/UIManager.h"

namespace app {

WelcomeScreenView BuildWelcomeScreen(platform::ScreenObject& root, Help& help, UIManager& uiManager) {
    WelcomeScreenView v;
    v.panel = MessagePanel(&root, "WelcomeScreenPanel", "Pellbrook");
    help.welcomeScreenPanel = v.panel;
    uiManager.welcomePanel1 = v.panel;
    // A new game or a load shows it by switching it on: its animator stands shown.
    uiManager.welcomePanel = AddPanelAnimator(v.panel, "slideFromBottomIsHidden", false);
    v.playButton = MessageButton(v.panel, "Play", "Play", -150.0f);
    v.playButton->AddListener([h = &help] { h->WelcomeScreenPlay(); });
    return v;
}

}  // namespace app
