/*
 * Builds the scrolling species list and the closing panel at its end. BuildZooList leaves
 * allSpeciesOwnedPanel null; that panel comes from the second function, which needs the content
 * made by the first.
 */
#include "app/scene/ZooList.h"

#include "app/scene/Drawing.h"
#include "app/scene/SpeciesRow.h"
#include "platform/ScrollRect.h"

namespace app {

ZooListView BuildZooList(platform::ScreenObject& root) {
    ZooListView v;
    v.scrollView = root.AddChild("ZooList");
    v.scrollView->SetAnchoredPosition({0.0f, -65.0f});
    v.scrollView->size = {1080.0f, 1150.0f};
    platform::ScrollRect* scroll = v.scrollView->AddScrollRect();
    v.content = v.scrollView->AddChild("Content");
    // Room for 40 rows and the closing panel, which takes the 41st place.
    v.content->size = {1080.0f, kSpeciesRowHeight * 41.0f};
    // Lines up the top edges: half the view's height, 575, minus half the content's.
    v.content->SetAnchoredPosition({0.0f, v.scrollView->size.y / 2.0f - v.content->size.y / 2.0f});
    scroll->content = v.content;
    // The list ends at its last shown row: hidden species take no room.
    scroll->sizeToShownChildren = true;
    return v;
}

platform::ScreenObject* BuildAllSpeciesOwnedPanel(platform::ScreenObject& content) {
    // Rows count from 0, so 40 is the place after the last species.
    platform::ScreenObject* panel = Box(&content, "AllSpeciesOwned", {0.0f, SpeciesRowY(content, 40)},
                                        {1050.0f, kSpeciesRowHeight - 14.0f}, kPanel);
    Label(panel, "Text", {0.0f, 0.0f}, {1000.0f, 100.0f}, "Every species lives in your zoo", 40.0f);
    panel->SetActive(false);
    return panel;
}

}  // namespace app
