#pragma once
// The visitors area, shown once the zoo is open (the open-zoo sign is a panel of its own, Signs.h).
#include "app/scene/ViewReferences.h"
#include "platform/ScreenObject.h"
#include "platform/Text.h"

class Visitors;

namespace app {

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

// Hidden until the zoo opens; the visitors' count and income lines.
VisitorsAreaView BuildVisitorsArea(platform::ScreenObject& root, Visitors& visitors);

}  // namespace app
