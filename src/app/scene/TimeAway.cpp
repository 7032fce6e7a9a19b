/*
 * Builds the welcome-back panel and the cheat notice under the root and shares them out: UIManager
 * gets the panel and its animator, GameTime gets the panel, its texts and the notice. The time,
 * income, cap and button texts are left for later filling, while closing runs from the button to
 * UIManager.
 */
#include "app/scene/TimeAway.h"

#include "app/scene/Drawing.h"
#include "app/scene/PanelKit.h"
#include "interface/UIManager.h"
#include "simulation/GameTime.h"

namespace app {

TimeAwayView BuildTimeAway(platform::ScreenObject& root, GameTime& gameTime, UIManager& uiManager) {
    TimeAwayView v;
    v.welcomeBackPanel = MessagePanel(&root, "WelcomeBackPanel", "Welcome back!");
    uiManager.idlePanel1 = v.welcomeBackPanel;
    // Shown with its root, it slides in a second later: its animator starts hidden.
    uiManager.idlePanel = AddPanelAnimator(v.welcomeBackPanel, "PanelIsHidden2", true);
    v.welcomeBackTimeText = MessageLine(v.welcomeBackPanel, "IdleTime", 40.0f);
    v.welcomeBackIncomeText = MessageLine(v.welcomeBackPanel, "Income", -30.0f);
    v.welcomeBackCapText = MessageLine(v.welcomeBackPanel, "Cap", -90.0f);
    // The caption starts empty; GameTime receives the button's text below.
    v.welcomeBackButton = MessageButton(v.welcomeBackPanel, "Button", "", -170.0f);
    v.welcomeBackButton->AddListener([u = &uiManager] { u->WelcomeBackPanelClose(); });
    v.cheatNotice = root.AddChild("CheatNotice");
    v.cheatNotice->size = {600.0f, 60.0f};
    v.cheatNotice->SetAnchoredPosition({0.0f, -900.0f});
    v.cheatNotice->AddText()->text = "Time traveller";

    gameTime.idlePanel = v.welcomeBackPanel;
    gameTime.idleTimeDisplay = v.welcomeBackTimeText;
    gameTime.visitorIdleIncomeText = v.welcomeBackIncomeText;
    // Despite the field's name this is the cap line; the time away itself goes to idleTimeDisplay.
    gameTime.idlePanelIdleTimeText = v.welcomeBackCapText;
    gameTime.idlePanelButtonText = v.welcomeBackButton->owner()->text();
    gameTime.cheaterText = v.cheatNotice;
    return v;
}

}  // namespace app
