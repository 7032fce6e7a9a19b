#pragma once
// The open-zoo sign with its buy button, and the visitors area that takes its place once the zoo
// is open.
#include "app/scene/ViewReferences.h"
#include "platform/Button.h"
#include "platform/ScreenObject.h"
#include "platform/Text.h"

class Visitors;

namespace app {

struct OpenZooSignView {
    platform::ScreenObject* sign = nullptr;
    platform::Button* openButton = nullptr;

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        visit("sign", sign);
        visit("openButton", openButton);
    }
};

struct VisitorsAreaView {
    platform::ScreenObject* area = nullptr;
    platform::Text* countText = nullptr;
    platform::Text* incomeText = nullptr;

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        visit("area", area);
        visit("countText", countText);
        visit("incomeText", incomeText);
    }
};

// The sign's open button is bound to the open-zoo component, which the sign carries.
OpenZooSignView BuildOpenZooSign(platform::ScreenObject& root);
// Hidden until the zoo opens; the visitors' count and income lines.
VisitorsAreaView BuildVisitorsArea(platform::ScreenObject& root, Visitors& visitors);

}  // namespace app
