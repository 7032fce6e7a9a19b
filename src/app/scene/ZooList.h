#pragma once
// The zoo list: a scroll view whose content holds the 40 species rows (built one by one, see
// SpeciesRow.h) and, after them, the panel shown once every species lives in the zoo.
#include "app/scene/ViewReferences.h"
#include "platform/ScreenObject.h"

namespace app {

struct ZooListView {
    platform::ScreenObject* scrollView = nullptr;
    platform::ScreenObject* content = nullptr;
    platform::ScreenObject* allSpeciesOwnedPanel = nullptr;

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        visit("scrollView", scrollView);
        visit("content", content);
        visit("allSpeciesOwnedPanel", allSpeciesOwnedPanel);
    }
};

// The scroll view and its content, with room for the rows and the last panel.
ZooListView BuildZooList(platform::ScreenObject& root);
// The last panel of the content, below the rows; hidden until every species is owned.
platform::ScreenObject* BuildAllSpeciesOwnedPanel(platform::ScreenObject& content);

}  // namespace app
