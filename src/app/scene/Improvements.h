#pragma once
// The improvements panel: its root (hidden until the panel opens) with the slide animator
// "PanelIsHidden", and a scrolling list of the 23 improvements in improvement order (bathroom,
// drinks, ... exhibit8), each row with its icon, name, what one purchase gives, its total benefit,
// how many are owned and its buy button. Each improvement's component sits on its buy button.
// Rows 1 to 22 show once the row before has been bought.
#include <array>

#include "app/scene/ViewReferences.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"

class Build;
class Help;

namespace app {

struct ImprovementsView {
    platform::ScreenObject* panel = nullptr;  // the root (UIManager's improvementPanel1)
    platform::Animator* animator = nullptr;   // its slide, "PanelIsHidden" (UIManager's improvementPanel)
    platform::ScreenObject* scrollView = nullptr;
    platform::ScreenObject* content = nullptr;  // the rows' scroll content (zooImprovementsPanelTransform)
    std::array<platform::ScreenObject*, 23> objects{};  // the rows
    std::array<platform::Image*, 23> icons{};
    std::array<platform::Button*, 23> buyButtons{};
    std::array<::Build*, 23> builds{};  // on the buy buttons, in the same order

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        visit("panel", panel);
        visit("animator", animator);
        visit("scrollView", scrollView);
        visit("content", content);
        VisitEach(visit, "objects", objects);
        VisitEach(visit, "icons", icons);
        VisitEach(visit, "buyButtons", buyButtons);
        VisitEach(visit, "builds", builds);
    }
};

// The rows are 365 design units apart: a row's top is at k x 365 below the content's top.
inline constexpr float kImprovementRowPitch = 365.0f;

// The panel; the icons are also the mascot's improvement icons (Help::improvementImages).
ImprovementsView BuildImprovements(platform::Engine& engine, platform::ScreenObject& root, Help& help);

}  // namespace app
