/*
 * Builds the upgrade panel's screen objects and ties them to the game in both directions. Labels
 * whose text changes are stored twice, in the returned view and in display fields of
 * UpgradeManager2, so the manager can write to them directly. Taps go the other way: each buy
 * button calls one purchase method, and Close calls the UI manager. The listeners keep plain
 * pointers to both managers, which must therefore outlive any tap.
 */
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

// Where one upgrade's labels go on the upgrade component, and its buy operation.
struct LineTargets {
    // References to the manager's own pointer fields, so that an assignment in BuildLine sets the
    // field itself and not a copy of it.
    platform::Text*& level;
    platform::Text*& effect;
    platform::Text*& price;
    void (UpgradeManager2::*buy)();
};

// One upgrade's line: its name, level and effect on the left, the buy button on the right.
UpgradeLineView BuildLine(ScreenObject* panel, const std::string& name, const std::string& effectCaption, float y,
                          UpgradeManager2& upgrades, const LineTargets& to) {
    UpgradeLineView line;
    ScreenObject* box = Box(panel, name, {0.0f, y}, {960.0f, 190.0f}, kDetail);
    Label(box, "Name", {-220.0f, 50.0f}, {480.0f, 60.0f}, name, 42.0f, Text::Align::Left);
    Label(box, "LevelCaption", {-390.0f, -10.0f}, {140.0f, 50.0f}, "Level", 32.0f, Text::Align::Left);
    line.level = to.level = Label(box, "Level", {-260.0f, -10.0f}, {120.0f, 50.0f}, "0", 32.0f, Text::Align::Left);
    Label(box, "EffectCaption", {-330.0f, -60.0f}, {260.0f, 44.0f}, effectCaption, 28.0f, Text::Align::Left);
    line.effect = to.effect =
        Label(box, "Effect", {-90.0f, -60.0f}, {220.0f, 44.0f}, "", 28.0f, Text::Align::Left, kGreen);
    line.buy = MakeButton(box, "Buy", {300.0f, 0.0f}, {300.0f, 120.0f}, "", kGreen);
    // The price is a child of the button's object, so it moves and hides with the button.
    line.price = to.price =
        Label(line.buy->owner(), "Price", {0.0f, 0.0f}, {280.0f, 120.0f}, "", 36.0f, Text::Align::Center, kWhite);
    // The listener copies the manager's address and the method pointer. Capturing the targets by
    // reference would dangle, because they are a temporary that ends with the BuildLine call.
    line.buy->AddListener([u = &upgrades, buy = to.buy] { (u->*buy)(); });
    return line;
}

void SetSlide(UpgradePanelView& v) {
    v.slide = v.panel->AddAnimator();
    auto controller = std::make_shared<platform::AnimatorController>();
    controller->name = "UpgradePanelSlide";
    controller->parameter = "isHidden";
    controller->kind = platform::AnimatorController::Kind::Slide;
    // Hidden, the panel sits a full 1920 below its place: its centre goes from y 10 to -1910, its
    // top edge to -1910 + 505 = -1405.
    controller->hiddenOffset = {0.0f, -1920.0f};
    // Slid out from the start, before any start step.
    v.slide->SetBool("isHidden", true);
    v.slide->SetController(controller);
}

}  // namespace

UpgradePanelView BuildUpgradePanel(ScreenObject& root, UpgradeManager2& upgrades, UIManager& uiManager) {
    UpgradePanelView v;
    v.panel = Box(&root, "UpgradePanel", {0.0f, 10.0f}, {1000.0f, 1010.0f}, kFullPanel);
    SetSlide(v);
    v.title = Label(v.panel, "Title", {-90.0f, 435.0f}, {760.0f, 80.0f}, "", 52.0f);
    v.closeButton = MakeButton(v.panel, "Close", {400.0f, 435.0f}, {150.0f, 90.0f}, "Close", kRed);
    v.closeButton->AddListener([ui = &uiManager] { ui->UpgradeManagerClose(); });
    UpgradeManager2& u = upgrades;
    u.animalNameDisplay = v.title;
    // The four lines stand 210 apart and are 190 high, leaving gaps of 20. The last reaches down
    // to -375 - 95 = -470, inside the panel's lower edge at -505.
    v.birthRate = BuildLine(v.panel, "Birth Rate", "Birth chance", 255.0f, u,
                            {u.brLevelDisplay, u.brBoostDisplay, u.brCostDisplay, &UpgradeManager2::BirthRateUpgrade});
    v.deathRate = BuildLine(v.panel, "Death Rate", "Death chance", 45.0f, u,
                            {u.drLevelDisplay, u.drBoostDisplay, u.drCostDisplay, &UpgradeManager2::DeathRateUpgrade});
    v.sellPrice = BuildLine(v.panel, "Sell Price", "Animal value", -165.0f, u,
                            {u.spLevelDisplay, u.spBoostDisplay, u.spCostDisplay, &UpgradeManager2::SellPriceUpgrade});
    v.enclosure = BuildLine(v.panel, "Enclosure", "Capacity", -375.0f, u,
                            {u.encLevelDisplay, u.encBoostDisplay, u.encCostDisplay, &UpgradeManager2::EnclosureUpgrade});
    v.panel->SetActive(false);
    return v;
}

}  // namespace app
