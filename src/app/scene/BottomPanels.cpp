#include "app/scene/BottomPanels.h"

#include "app/scene/Drawing.h"
#include "app/scene/PanelKit.h"
#include "interface/UIManager.h"

namespace app {

using platform::ScreenObject;

namespace {

// A panel of the bottom bar in the area between the bars, closed by its own closing step.
PanelView BarPanel(ScreenObject& root, const char* name, const char* heading, const char* parameter,
                   bool startsHidden, UIManager& ui, void (UIManager::*close)(), AudioUnit& audio,
                   platform::Animator*& animator, ScreenObject*& panelRoot) {
    const PanelParts p = MakePanel(&root, name, heading, kPanelCentre, kPanelSize, parameter, startsHidden);
    animator = p.animator;
    panelRoot = p.root;
    return {p.root, CloseButton(p.root, ui, close, &audio)};
}

ScreenObject* Tab(ScreenObject* panel, const char* name, const char* title) {
    ScreenObject* tab = panel->AddChild(name);
    tab->size = {1080.0f, 1300.0f};
    tab->SetAnchoredPosition({0.0f, -60.0f});
    Label(tab, "Title", {0.0f, 580.0f}, {1000.0f, 70.0f}, title, 40.0f);
    return tab;
}

}  // namespace

BottomPanelsView BuildBottomPanels(ScreenObject& root, UIManager& ui, AudioUnit& audio) {
    BottomPanelsView v;
    v.animalSummary = BarPanel(root, "AnimalSummaryPanel", "Animal Summary", "PanelIsHidden", true, ui,
                               &UIManager::AnimalSummaryClose, audio, ui.animalSummaryPanel, ui.animalSummaryPanel1);
    v.boosts = BarPanel(root, "BoostsPanel", "Boosts", "PanelIsHidden", true, ui, &UIManager::BoostsClose, audio,
                        ui.boostsPanel, ui.boostsPanel1);
    v.tradingPost = BarPanel(root, "TradingPostPanel", "Trading Post", "TradingPostIsHidden", true, ui,
                             &UIManager::TraderClose, audio, ui.tradingPostPanel, ui.tradingPostPanel1);
    // The achievements panel opens by switching its root on: its animator stands shown.
    v.achievements = BarPanel(root, "AchievementPanel", "Achievements", "PanelIsHidden", false, ui,
                              &UIManager::AchievementsClose, audio, ui.achievementPanel, ui.achievementPanel1);
    v.achievementGoalsTab = ui.achievementGoalsPanel = Tab(v.achievements.panel, "GoalsTab", "Goals");
    v.achievementAnimalsTab = ui.achievementAnimalPanel = Tab(v.achievements.panel, "AnimalsTab", "Animals");
    v.achievementAnimalsTab->SetActive(false);
    return v;
}

}  // namespace app
