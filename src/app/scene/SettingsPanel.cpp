/*
 * Builds the settings panel, its five sub-panels, the comments switch and the link buttons. A
 * table describes each sub-panel by its texts and by pointers to members of UIManager, so that one
 * loop can make the opening buttons and another the panels they open. The panels come after the
 * buttons in order to cover them. Controls added to the settings later would end up in front,
 * which KeepSettingsSubPanelsInFront puts right once everything is in place.
 */
#include "app/scene/SettingsPanel.h"

#include "app/scene/Drawing.h"
#include "app/scene/PanelKit.h"
#include "interface/Help.h"
#include "interface/UIManager.h"

namespace app {

using platform::ScreenObject;

namespace {

// One row of the table below. The member pointers name a field and two methods of UIManager
// without an object; the builder applies them to the UIManager it is given.
struct SubPanel {
    const char* name;
    const char* heading;
    const char* text;
    // The UIManager field that receives the root of the finished sub-panel.
    ScreenObject* UIManager::*root;
    void (UIManager::*open)();
    void (UIManager::*close)();
};

// The order is relied on elsewhere: the view's arrays follow it, index 3 gets the store links, and
// index 4 gets the sign-in controls. A new row also needs the size here, the view's arrays and
// both loops to grow.
const SubPanel kSubPanels[5] = {
    {"SettingsHelpPanel", "Help",
     "Buy animals and let them breed: every species breeds on its own timer.\n\n"
     "Sell animals for cash, upgrade each species and buy zoo improvements.\n\n"
     "Open your zoo to visitors for a steady income, and sell the zoo for fossils to buy rare animals "
     "whose bonuses last.\n\nYour zoo keeps breeding while you are away.",
     &UIManager::settingsHelpPanel, &UIManager::HelpPanelOpen, &UIManager::HelpPanelClose},
    {"CreditsPanel", "Credits",
     "Pellbrook\n\nDesign, code and pictures: the Pellbrook team\n\nAnimal pictures: Noto Color Emoji\n\n"
     "Thanks to every keeper who played and wrote to us.",
     &UIManager::creditsPanel, &UIManager::CreditsPanelOpen, &UIManager::CreditsPanelClose},
    {"ChangeLogPanel", "Change Log",
     "New: achievements with stars for every goal and species.\n\nNew: statistics of the current zoo, "
     "of all your zoos, and the list of the zoos you sold.\n\nNew: tips on the boosts.",
     &UIManager::changeLogPanel, &UIManager::ChangeLogPanelOpen, &UIManager::ChangeLogPanelClose},
    {"OtherGamesPanel", "Other Games", "More games from the makers of Pellbrook:", &UIManager::otherGamesPanel,
     &UIManager::OtherGamesPanelOpen, &UIManager::OtherGamesPanelClose},
    {"GooglePlayPanel", "Game Services", "", &UIManager::googlePlayPanel, &UIManager::GooglePlayPanelOpen,
     &UIManager::GooglePlayPanelClose},
};

// A link button, bound to its link.
platform::Button* LinkButton(ScreenObject* parent, const char* name, platform::Vec2 pos, const char* caption,
                             UIManager& ui, void (UIManager::*link)()) {
    platform::Button* b = MakeButton(parent, name, pos, {600.0f, 110.0f}, caption, kBar, 40.0f);
    // Copies the member pointer, so one helper serves every link method.
    b->AddListener([u = &ui, link] { (u->*link)(); });
    return b;
}

}  // namespace

void KeepSettingsSubPanelsInFront(const SettingsPanelView& settings) {
    // Each call moves its panel to the end, so the sub-panels keep their order among themselves.
    for (const PanelView& sub : settings.subPanels) sub.panel->SetAsLastSibling();
}

SettingsPanelView BuildSettingsPanel(ScreenObject& root, UIManager& ui, AudioUnit& audio, Help& help) {
    SettingsPanelView v;
    // The settings open by switching their root on: the animator stands shown.
    const PanelParts p = MakePanel(&root, "SettingsPanel", "Settings", kPanelCentre, kPanelSize, "PanelIsHidden", false);
    // UIManager gets both the animator and the root, since the settings open by the root being
    // switched on.
    ui.settingsPanel = p.animator;
    ui.settingsPanel1 = p.root;
    v.settings = {p.root, CloseButton(p.root, ui, &UIManager::SettingsClose, &audio)};
    for (std::size_t k = 0; k < 5; ++k) {
        const SubPanel& s = kSubPanels[k];
        // The buttons stand at 510, 390, 270, 150 and 30. The lowest reaches down to -20, clear of
        // the comments switch, whose top edge is at -45.
        const float y = 510.0f - 120.0f * static_cast<float>(k);
        // The object's name is built from the table: row 1 gives "CreditsPanelButton".
        v.openButtons[k] = MakeButton(p.root, std::string(s.name) + "Button", {0.0f, y}, {600.0f, 100.0f}, s.heading,
                                      kGreen, 40.0f);
        v.openButtons[k]->AddListener([u = &ui, open = s.open] { (u->*open)(); });
    }
    ScreenObject* comments = Box(p.root, "DisableCommentsToggle", {0.0f, -100.0f}, {600.0f, 110.0f}, kDetail);
    v.commentsToggle = comments->AddToggle();
    // The switch's new state is ignored; DisableComments takes no argument.
    v.commentsToggle->AddListener([h = &help](bool) { h->DisableComments(); });
    Label(comments, "Caption", {55.0f, 0.0f}, {470.0f, 110.0f}, "Mascot comments off", 38.0f,
          platform::Text::Align::Left);
    v.linkButtons[0] = LinkButton(p.root, "DiscordLinkButton", {0.0f, -580.0f}, "Join the Players' Chat", ui,
                                  &UIManager::DiscordLink);
    // The sub-panels cover the buttons.
    for (std::size_t k = 0; k < 5; ++k) {
        const SubPanel& s = kSubPanels[k];
        const PanelParts sub = MakePanel(p.root, s.name, s.heading, {0.0f, 0.0f}, kPanelSize);
        // Writes through the row's member pointer: row 0 sets ui.settingsHelpPanel.
        ui.*s.root = sub.root;
        v.subPanels[k] = {sub.root, CloseButton(sub.root, ui, s.close, &audio)};
        // Tests the first character, so an empty text makes no label. The pointer itself must not
        // be null.
        if (*s.text) Label(sub.root, "Text", {0.0f, 150.0f}, {940.0f, 900.0f}, s.text, 36.0f);
    }
    ScreenObject* otherGames = v.subPanels[3].panel;
    v.linkButtons[1] = LinkButton(otherGames, "GantrymoorLinkButton", {0.0f, -150.0f}, "Gantrymoor", ui,
                                  &UIManager::GantrymoorLink);
    v.linkButtons[2] = LinkButton(otherGames, "LorquayLinkButton", {0.0f, -300.0f}, "Lorquay", ui,
                                  &UIManager::LorquayLink);
    // The game-services button shows only where the platform has them (the settings' opening).
    ui.googlePlayButtonObject = v.openButtons[4]->owner();
    return v;
}

}  // namespace app
