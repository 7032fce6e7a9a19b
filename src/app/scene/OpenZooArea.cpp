/*
 * Builds a hidden strip with an icon and two empty text lines, and gives the Visitors object
 * pointers to those lines.
 */
#include "app/scene/OpenZooArea.h"

#include "app/scene/Drawing.h"
#include "simulation/Visitors.h"

namespace app {

using platform::Text;

VisitorsAreaView BuildVisitorsArea(platform::ScreenObject& root, Visitors& visitors) {
    VisitorsAreaView v;
    v.area = Box(&root, "Visitors", {0.0f, 580.0f}, {1050.0f, 110.0f}, kPanel);
    Icon(v.area, "Icon", {-470.0f, 0.0f}, {70.0f, 70.0f}, "emoji:👥");
    v.countText = Label(v.area, "Count", {-260.0f, 0.0f}, {340.0f, 100.0f}, "", 40.0f, Text::Align::Left);
    v.incomeText = Label(v.area, "Income", {290.0f, 0.0f}, {420.0f, 100.0f}, "", 40.0f, Text::Align::Right);
    v.area->SetActive(false);
    // The view and the Visitors object share these two labels, so text set through one shows in
    // the other.
    visitors.VisitorsDisplay = v.countText;
    visitors.VisitorsDisplay2 = v.incomeText;
    return v;
}

}  // namespace app
