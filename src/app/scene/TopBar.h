#pragma once
// The top bar: the game's name, cash, gems and fossils.
#include "app/scene/ViewReferences.h"
#include "platform/ScreenObject.h"
#include "platform/Text.h"

namespace app {

struct TopBarView {
    platform::ScreenObject* bar = nullptr;
    platform::Text* title = nullptr;
    platform::Text* cashText = nullptr;
    platform::Text* gemsText = nullptr;
    platform::Text* fossilsText = nullptr;

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        visit("bar", bar);
        visit("title", title);
        visit("cashText", cashText);
        visit("gemsText", gemsText);
        visit("fossilsText", fossilsText);
    }
};

TopBarView BuildTopBar(platform::ScreenObject& root);

}  // namespace app
