#include "app/scene/UpgradePanel.h"

#include <memory>
#include <string>

#include "app/scene/Drawing.h"
#include "interface/UIManager.h"
#include "simulation/UpgradeManager2.h"

namespace app {

using platform::ScreenObject;
using platform::Text;

namespace {

// One upgrade's line: its name, level and effect on the left, the buy button on the right.
UpgradeLineView BuildLine(ScreenObject* panel, const std::string& name, const std::string& effectCaption, float y,
                          UpgradeManager2& upgrades, void (UpgradeManager2::*buy)()) {
    UpgradeLineView line;
    ScreenObject* box = Box(panel, name, {0.0f, y}, {960.0f, 190.0f}, kDetail);
    Label(box, "Name", {-220.0f, 50.0f}, {480.0f, 60.0f}, name, 42.0f, Text::Align::Left);
    Label(box, "LevelCaption", {-390.0f, -10.0f}, {140.0f, 50.0f}, "Level", 32.0f, Text::Align::Left);
    line.level = Label(box, "Level", {-260.0f, -10.0f}, {120.0f, 50.0f}, "0", 32.0f, Text::Align::Left);
    Label(box, "EffectCaption", {-330.0f, -60.0f}, {260.0f, 44.0f}, effectCaption, 28.0f, Text::Align::Left);
    line.effect = Label(box, "Effect", {-90.0f, -60.0f}, {220.0f, 44.0f}, "", 28.0f, Text::Align::Left, kGreen);
    line.buy = MakeButton(box, "Buy", {300.0f, 0.0f}, {300.0f, 120.0f}, "", kGreen);
    line.price = Label(line.buy->owner(), "Price", {0.0f, 0.0f}, {280.0f, 120.0f}, "", 36.0f, Text::Align::Center,
                       kWhite);
    line.buy->AddListener([u = &upgrades, buy] { (u->*buy)(); });
    return line;
}

void SetSlide(UpgradePanelView& v) {
    v.slide = v.panel->AddAnimator();
    auto controller = std::make_shared<platform::AnimatorController>();
    controller->name = "UpgradePanelSlide";
    controller->parameter = "isHidden";
    controller->kind = platform::AnimatorController::Kind::Slide;
    controller->hiddenOffset = {0.0f, -1920.0f};
    // Slid out from the start, before any start step.
    v.slide->SetBool("isHidden", true);
    v.slide->SetController(controller);
}

void HandLabels(const UpgradePanelView& v, UpgradeManager2& u) {
    u.animalNameDisplay = v.title;
    u.brLevelDisplay = v.birthRate.level;
    u.drLevelDisplay = v.deathRate.level;
    u.spLevelDisplay = v.sellPrice.level;
    u.encLevelDisplay = v.enclosure.level;
    u.brBoostDisplay = v.birthRate.effect;
    u.drBoostDisplay = v.deathRate.effect;
    u.spBoostDisplay = v.sellPrice.effect;
    u.encBoostDisplay = v.enclosure.effect;
    u.brCostDisplay = v.birthRate.price;
    u.drCostDisplay = v.deathRate.price;
    u.spCostDisplay = v.sellPrice.price;
    u.encCostDisplay = v.enclosure.price;
}

}  // namespace

UpgradePanelView BuildUpgradePanel(ScreenObject& root, UpgradeManager2& upgrades, UIManager& uiManager) {
    UpgradePanelView v;
    v.panel = Box(&root, "UpgradePanel", {0.0f, -40.0f}, {1000.0f, 1060.0f}, kFullPanel);
    SetSlide(v);
    v.title = Label(v.panel, "Title", {-90.0f, 460.0f}, {760.0f, 80.0f}, "", 52.0f);
    v.closeButton = MakeButton(v.panel, "Close", {400.0f, 460.0f}, {150.0f, 90.0f}, "Close", kRed);
    v.closeButton->AddListener([ui = &uiManager] { ui->UpgradeManagerClose(); });
    v.birthRate = BuildLine(v.panel, "Birth Rate", "Birth chance", 270.0f, upgrades, &UpgradeManager2::BirthRateUpgrade);
    v.deathRate = BuildLine(v.panel, "Death Rate", "Death chance", 60.0f, upgrades, &UpgradeManager2::DeathRateUpgrade);
    v.sellPrice = BuildLine(v.panel, "Sell Price", "Animal value", -150.0f, upgrades, &UpgradeManager2::SellPriceUpgrade);
    v.enclosure = BuildLine(v.panel, "Enclosure", "Capacity", -360.0f, upgrades, &UpgradeManager2::EnclosureUpgrade);
    HandLabels(v, upgrades);
    v.panel->SetActive(false);
    return v;
}

}  // namespace app
