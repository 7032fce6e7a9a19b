#pragma once
// What the random events show in the zoo view: the 15 hiding spots of an escaped animal (each a
// picture the player taps to find it), the top-bar marker of an escaped animal waiting to be
// found, and under the game's name the sign of a running disease outbreak.
#include <vector>

#include "app/scene/TopBar.h"
#include "app/scene/ViewReferences.h"
#include "platform/Button.h"
#include "platform/ScreenObject.h"

class Events;

namespace app {

struct EscapedAnimalsView {
    std::vector<platform::ScreenObject*> spots;
    std::vector<platform::Button*> spotButtons;
    platform::ScreenObject* topMarker = nullptr;
    platform::ScreenObject* outbreakSign = nullptr;
    platform::ScreenObject* noEventSign = nullptr;

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        VisitEach(visit, "spots", spots);
        VisitEach(visit, "spotButtons", spotButtons);
        visit("topMarker", topMarker);
        visit("outbreakSign", outbreakSign);
        visit("noEventSign", noEventSign);
    }
};

EscapedAnimalsView BuildEscapedAnimals(platform::ScreenObject& root, const TopBarView& topBar, Events& events);

}  // namespace app
