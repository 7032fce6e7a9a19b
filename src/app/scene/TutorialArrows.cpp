#include "app/scene/TutorialArrows.h"

#include "app/scene/Drawing.h"
#include "app/scene/SpeciesRow.h"
#include "app/scene/UpgradePanel.h"

namespace app {

using platform::ScreenObject;
using platform::Vec2;

namespace {

constexpr Vec2 kArrowSize{90.0f, 90.0f};

// A pointer beside `target`, at `offset` from its centre, hidden until the tutorial shows it.
ScreenObject* Arrow(ScreenObject* target, const char* name, Vec2 offset, const char* emoji) {
    ScreenObject* parent = target->parent();
    const Vec2 at = target->anchoredPosition();
    ScreenObject* arrow = Icon(parent, name, {at.x + offset.x, at.y + offset.y}, kArrowSize, emoji)->owner();
    arrow->SetActive(false);
    return arrow;
}

}  // namespace

TutorialArrowsView BuildTutorialArrows(const SpeciesRowView& firstRow, const UpgradePanelView& upgradePanel) {
    TutorialArrowsView v;
    // The buy button has the upgrade button at its left: its pointer sits on its free right end.
    v.buy = Arrow(firstRow.buy->owner(), "HelpArrow1", {125.0f, 0.0f}, "emoji:👈");
    v.upgrade = Arrow(firstRow.upgrade->owner(), "HelpArrow2", {-100.0f, 0.0f}, "emoji:👉");
    v.birthRate = Arrow(upgradePanel.birthRate.buy->owner(), "HelpArrow3", {-200.0f, 0.0f}, "emoji:👉");
    return v;
}

}  // namespace app
