#pragma once
// The 23 zoo improvements, in improvement order (bathroom, drinks, ... exhibit8). Their labels
// belong to the improvement panel, which comes with the improvements themselves; until then their
// objects stay out of sight.
#include <array>

#include "app/scene/ViewReferences.h"
#include "platform/Engine.h"

class Build;

namespace app {

struct ImprovementsView {
    platform::ScreenObject* group = nullptr;  // hidden
    std::array<platform::ScreenObject*, 23> objects{};
    std::array<::Build*, 23> builds{};  // on the objects, in the same order

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        visit("group", group);
        VisitEach(visit, "objects", objects);
        VisitEach(visit, "builds", builds);
    }
};

ImprovementsView BuildImprovements(platform::Engine& engine, platform::ScreenObject& parent);

}  // namespace app
