/*
 * Lays out the buttons along the bottom of the screen and connects them to the panel navigation. A
 * press goes from the button's listener to a UIManager toggle, or to UIUpdates for the back
 * button. Places 2 and 5 hold two buttons each, a sign and the real one, and the real one starts
 * hidden. The finished buttons and their pictures are then handed to UIManager by index. The
 * listeners keep the addresses of both managers, so these must outlive the bar.
 */
#include "app/scene/BottomBar.h"

#include <string>

#include "app/scene/Drawing.h"
#include "interface/UIManager.h"
#include "simulation/UIUpdates.h"

namespace app {

using platform::Button;
using platform::ScreenObject;

namespace {

// Nine places along the bar.
platform::Vec2 Slot(int k) { return {-480.0f + 120.0f * static_cast<float>(k), 0.0f}; }

// A white button with its picture and caption; the picture's tint is the button's own colour.
Button* BarButton(ScreenObject* bar, const std::string& name, int slot, const std::string& icon,
                  const std::string& caption) {
    // Slot 0 is centred at x = -480 and slot 8 at 480. A width of 112 on a step of 120 leaves gaps
    // of 8, and the outer edges at 536 stay inside the bar's half width of 540.
    ScreenObject* o = Box(bar, name, Slot(slot), {112.0f, 110.0f}, kWhite);
    Button* b = o->AddButton();
    Icon(o, "Icon", {0.0f, 14.0f}, {62.0f, 62.0f}, "emoji:" + icon);
    Label(o, "Caption", {0.0f, -38.0f}, {112.0f, 30.0f}, caption, 22.0f);
    return b;
}

Button* ToggleButton(ScreenObject* bar, const std::string& name, int slot, const std::string& icon,
               const std::string& caption, UIManager& ui, void (UIManager::*toggle)()) {
    Button* b = BarButton(bar, name, slot, icon, caption);
    // The member pointer is copied into the listener, so one helper serves toggles that differ
    // only in the method called.
    b->AddListener([u = &ui, toggle] { (u->*toggle)(); });
    return b;
}

// A sign is a small panel: the click-off overlay behind it, while it is open, closes it.
void ClickOffWhileOpen(Button* b, UIManager& ui, const bool& open) {
    // The flag is held by reference and read at the press, not at the build, so it must live as
    // long as the button; a local variable would not do. This listener is added after the toggle's
    // own, because it needs the flag as the toggle leaves it.
    b->AddListener([u = &ui, &open] {
        if (u->clickOff) u->clickOff->SetActive(open);
    });
}

}  // namespace

BottomBarView BuildBottomBar(ScreenObject& root, UIManager& ui, UIUpdates& uiUpdates) {
    BottomBarView v;
    v.bar = Box(&root, "BottomBar", {0.0f, -705.0f}, {1080.0f, 120.0f}, kBar);
    v.backButton = BarButton(v.bar, "BackButton", 0, "🔙", "Back");
    v.backButton->AddListener([u = &uiUpdates] { u->BackButtonFunction(); });
    v.animalSummaryButton = ToggleButton(v.bar, "AnimalSummaryButton", 1, "🐾", "Animals", ui, &UIManager::AnimalSummaryOpen);
    v.improvementsSignButton =
        ToggleButton(v.bar, "ImprovementsSignButton", 2, "🎟️", "Open Zoo", ui, &UIManager::ImprovementsSignOpen);
    ClickOffWhileOpen(v.improvementsSignButton, ui, UIManager::improvementsSignOpen);
    v.improvementsButton = ToggleButton(v.bar, "ImprovementsButton", 2, "🎡", "Improve", ui, &UIManager::ImprovementsOpen);
    // It shares slot 2 with the sign above, so the two must not be shown together.
    v.improvementsButton->owner()->SetActive(false);
    v.boostsButton = ToggleButton(v.bar, "BoostsButton", 3, "⚡", "Boosts", ui, &UIManager::BoostsOpen);
    v.rareAnimalsButton = ToggleButton(v.bar, "RareAnimalsButton", 4, "🦄", "Rare", ui, &UIManager::PermanentUpgradesOpen);
    v.tradingPostSignButton = ToggleButton(v.bar, "TradingPostSignButton", 5, "🏪", "Trade", ui, &UIManager::TraderSignOpen);
    ClickOffWhileOpen(v.tradingPostSignButton, ui, UIManager::traderSignOpen);
    v.tradingPostButton = ToggleButton(v.bar, "TradingPostButton", 5, "🤝", "Trade", ui, &UIManager::TraderOpen);
    v.tradingPostButton->owner()->SetActive(false);
    v.achievementsButton = ToggleButton(v.bar, "AchievementsButton", 6, "🏆", "Awards", ui, &UIManager::AchievementsOpen);
    v.statsButton = ToggleButton(v.bar, "StatsButton", 7, "📊", "Stats", ui, &UIManager::StatsOpen);
    v.settingsButton = ToggleButton(v.bar, "SettingsButton", 8, "⚙️", "Settings", ui, &UIManager::SettingsOpen);

    // This order is not the order on the screen: the two signs come last, at indices 5 and 6. Code
    // that uses an index into this list depends on it, so a new button must not shift the others.
    ui.bottomPanelButton = {v.animalSummaryButton,    v.improvementsButton, v.boostsButton,
                            v.rareAnimalsButton,      v.tradingPostButton,  v.improvementsSignButton,
                            v.tradingPostSignButton};
    // Emptying the list first keeps picture k belonging to button k even if the bar is built
    // again.
    ui.bottomPanelButtonImage.clear();
    for (Button* b : ui.bottomPanelButton) ui.bottomPanelButtonImage.push_back(b->owner()->image());
    ui.achievementButtonObject = v.achievementsButton->owner();
    ui.statsButtonObject = v.statsButton->owner();
    return v;
}

}  // namespace app
