#include "app/scene/BottomPanels.h"

#include "app/scene/Drawing.h"
#include "app/scene/PanelKit.h"
#include "interface/UIManager.h"

namespace app {

using platform::ScreenObject;

namespace {

// A panel of the bottom bar in the area between the bars, closed by its own closing step.
PanelView BarPanel(ScreenObject& root, const char* name, const char* heading, const char* parameter,
                   bool startsHidden, UIManager& ui, platform::Animator* UIManager::*animator,
                   ScreenObject* UIManager::*panelRoot, void (UIManager::*close)(), AudioUnit& audio,
                   platform::Vec2 centre = kPanelCentre, platform::Vec2 size = kPanelSize) {
    const PanelParts p = MakePanel(&root, name, heading, centre, size, parameter, startsHidden);
    ui.*animator = p.animator;
    ui.*panelRoot = p.root;
    return {p.root, CloseButton(p.root, ui, close, &audio)};
}

// A tab's page below the tab controls (which carry the tabs' names).
ScreenObject* Tab(ScreenObject* panel, const char* name) {
    ScreenObject* tab = panel->AddChild(name);
    tab->size = {1080.0f, 1300.0f};
    tab->SetAnchoredPosition({0.0f, -60.0f});
    return tab;
}

}  // namespace

BottomPanelsView BuildBottomPanels(ScreenObject& root, UIManager& ui, AudioUnit& audio) {
    using U = UIManager;
    BottomPanelsView v;
    v.animalSummary = BarPanel(root, "AnimalSummaryPanel", "Animal Summary", "PanelIsHidden", true, ui,
                               &U::animalSummaryPanel, &U::animalSummaryPanel1, &U::AnimalSummaryClose, audio,
                               kSummaryCentre, kSummarySize);
    v.boosts = BarPanel(root, "BoostsPanel", "Boosts", "PanelIsHidden", true, ui, &U::boostsPanel, &U::boostsPanel1,
                        &U::BoostsClose, audio);
    v.tradingPost = BarPanel(root, "TradingPostPanel", "Trading Post", "TradingPostIsHidden", true, ui,
                             &U::tradingPostPanel, &U::tradingPostPanel1, &U::TraderClose, audio);
    // The achievements panel opens by switching its root on: its animator stands shown.
    v.achievements = BarPanel(root, "AchievementPanel", "Achievements", "PanelIsHidden", false, ui,
                              &U::achievementPanel, &U::achievementPanel1, &U::AchievementsClose, audio);
    v.achievementGoalsTab = ui.achievementGoalsPanel = Tab(v.achievements.panel, "GoalsTab");
    v.achievementAnimalsTab = ui.achievementAnimalPanel = Tab(v.achievements.panel, "AnimalsTab");
    v.achievementAnimalsTab->SetActive(false);
    return v;
}

}  // namespace app
