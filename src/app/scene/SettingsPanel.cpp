#include "app/scene/SettingsPanel.h"

#include "app/scene/Drawing.h"
#include "app/scene/PanelKit.h"
#include "interface/Help.h"
#include "interface/UIManager.h"

namespace app {

using platform::ScreenObject;

namespace {

struct SubPanel {
    const char* name;
    const char* heading;
    ScreenObject* UIManager::*root;
    void (UIManager::*open)();
    void (UIManager::*close)();
};

const SubPanel kSubPanels[5] = {
    {"SettingsHelpPanel", "Help", &UIManager::settingsHelpPanel, &UIManager::HelpPanelOpen,
     &UIManager::HelpPanelClose},
    {"CreditsPanel", "Credits", &UIManager::creditsPanel, &UIManager::CreditsPanelOpen, &UIManager::CreditsPanelClose},
    {"ChangeLogPanel", "Change Log", &UIManager::changeLogPanel, &UIManager::ChangeLogPanelOpen,
     &UIManager::ChangeLogPanelClose},
    {"OtherGamesPanel", "Other Games", &UIManager::otherGamesPanel, &UIManager::OtherGamesPanelOpen,
     &UIManager::OtherGamesPanelClose},
    {"GooglePlayPanel", "Game Services", &UIManager::googlePlayPanel, &UIManager::GooglePlayPanelOpen,
     &UIManager::GooglePlayPanelClose},
};

}  // namespace

SettingsPanelView BuildSettingsPanel(ScreenObject& root, UIManager& ui, AudioUnit& audio, Help& help) {
    SettingsPanelView v;
    // The settings open by switching their root on: the animator stands shown.
    const PanelParts p = MakePanel(&root, "SettingsPanel", "Settings", kPanelCentre, kPanelSize, "PanelIsHidden", false);
    ui.settingsPanel = p.animator;
    ui.settingsPanel1 = p.root;
    v.settings = {p.root, CloseButton(p.root, ui, &UIManager::SettingsClose, &audio)};
    for (std::size_t k = 0; k < 5; ++k) {
        const SubPanel& s = kSubPanels[k];
        const float y = 400.0f - 150.0f * static_cast<float>(k);
        v.openButtons[k] = MakeButton(p.root, std::string(s.name) + "Button", {0.0f, y}, {600.0f, 110.0f}, s.heading,
                                      kGreen, 40.0f);
        v.openButtons[k]->AddListener([u = &ui, open = s.open] { (u->*open)(); });
    }
    ScreenObject* comments = Box(p.root, "DisableCommentsToggle", {0.0f, -400.0f}, {600.0f, 110.0f}, kDetail);
    v.commentsToggle = comments->AddToggle();
    v.commentsToggle->AddListener([h = &help](bool) { h->DisableComments(); });
    Label(comments, "Caption", {55.0f, 0.0f}, {470.0f, 110.0f}, "Mascot comments off", 38.0f,
          platform::Text::Align::Left);
    // The sub-panels cover the buttons.
    for (std::size_t k = 0; k < 5; ++k) {
        const SubPanel& s = kSubPanels[k];
        const PanelParts sub = MakePanel(p.root, s.name, s.heading, {0.0f, 0.0f}, kPanelSize);
        ui.*s.root = sub.root;
        v.subPanels[k] = {sub.root, CloseButton(sub.root, ui, s.close, &audio)};
    }
    // The game-services button shows only where the platform has them (the settings' opening).
    ui.googlePlayButtonObject = v.openButtons[4]->owner();
    return v;
}

}  // namespace app
