#pragma once
// The top bar: the game's name, cash, and a column of gems over fossils (the fossil counter shows
// once a zoo has been sold).
#include "app/scene/ViewReferences.h"
#include "platform/ScreenObject.h"
#include "platform/Text.h"

namespace app {

struct TopBarView {
    platform::ScreenObject* bar = nullptr;
    platform::Text* title = nullptr;
    platform::Text* cashText = nullptr;
    platform::ScreenObject* gemCounter = nullptr;  // icon and figure
    platform::Text* gemsText = nullptr;
    platform::ScreenObject* fossilCounter = nullptr;
    platform::Text* fossilsText = nullptr;

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        visit("bar", bar);
        visit("title", title);
        visit("cashText", cashText);
        visit("gemCounter", gemCounter);
        visit("gemsText", gemsText);
        visit("fossilCounter", fossilCounter);
        visit("fossilsText", fossilsText);
    }
};

TopBarView BuildTopBar(platform::ScreenObject& root);

}  // namespace app
