/*
 * Makes the parts that panels are assembled from: a root with a heading, an optional animator, and
 * a close button. MakePanel calls AddPanelAnimator only when it gets a parameter name, and that
 * name also picks the tween through PanelController.
 */
#include "app/scene/PanelKit.h"

#include "app/scene/Drawing.h"
#include "interface/AudioUnit.h"
#include "interface/UIManager.h"

namespace app {

using platform::AnimatorController;

std::shared_ptr<const AnimatorController> PanelController(const std::string& parameter) {
    auto c = std::make_shared<AnimatorController>();
    c->name = parameter;
    c->parameter = parameter;
    if (parameter == "PanelIsHidden2") {
        c->kind = AnimatorController::Kind::Fade;
    } else if (parameter == "TradingPostIsHidden" || parameter == "isHidden") {
        c->hiddenOffset = {1080.0f, 0.0f};
    } else {
        // Any name not listed above, a misspelt one included, also slides down by 1920.
        c->hiddenOffset = {0.0f, -1920.0f};
    }
    return c;
}

platform::Animator* AddPanelAnimator(platform::ScreenObject* object, const std::string& parameter,
                                     bool startsHidden) {
    platform::Animator* a = object->AddAnimator();
    // The starting value is set before the controller is attached, so the controller finds it in
    // place. Keep this order.
    a->SetBool(parameter, startsHidden);
    a->SetController(PanelController(parameter));
    return a;
}

PanelParts MakePanel(platform::ScreenObject* parent, const std::string& name, const std::string& heading,
                     platform::Vec2 pos, platform::Vec2 size, const std::string& parameter, bool startsHidden) {
    PanelParts p;
    p.root = Box(parent, name, pos, size, kFullPanel);
    Label(p.root, "Heading", {-80.0f, size.y / 2.0f - 80.0f}, {size.x - 260.0f, 90.0f}, heading, 52.0f);
    if (!parameter.empty()) p.animator = AddPanelAnimator(p.root, parameter, startsHidden);
    p.root->SetActive(false);
    return p;
}

platform::Button* CloseButton(platform::ScreenObject* panel, UIManager& ui, void (UIManager::*close)(),
                              AudioUnit* effect) {
    // On a panel 1000 by 1300 this gives (400, 570), level with the heading that MakePanel places.
    const platform::Vec2 at{panel->size.x / 2.0f - 100.0f, panel->size.y / 2.0f - 80.0f};
    platform::Button* b = MakeButton(panel, "Close", at, {150.0f, 90.0f}, "Close", kRed);
    // The listener keeps the address of `ui`, so the UIManager must outlive the button.
    b->AddListener([u = &ui, close] { (u->*close)(); });
    if (effect) b->AddListener([effect] { effect->playClip2(); });
    return b;
}

}  // namespace app
