#include "app/scene/OpenZooArea.h"

#include "app/scene/Drawing.h"
#include "simulation/Visitors.h"

namespace app {

using platform::Text;

OpenZooSignView BuildOpenZooSign(platform::ScreenObject& root) {
    OpenZooSignView v;
    v.sign = Box(&root, "OpenZooSign", {-110.0f, 580.0f}, {820.0f, 110.0f}, kPanel);
    Label(v.sign, "Text", {-150.0f, 0.0f}, {480.0f, 100.0f}, "Open the zoo to visitors", 34.0f);
    v.openButton = MakeButton(v.sign, "OpenButton", {260.0f, 0.0f}, {260.0f, 85.0f}, "Open $ 200", kOrange);
    return v;
}

VisitorsAreaView BuildVisitorsArea(platform::ScreenObject& root, Visitors& visitors) {
    VisitorsAreaView v;
    v.area = Box(&root, "Visitors", {-110.0f, 580.0f}, {820.0f, 110.0f}, kPanel);
    Icon(v.area, "Icon", {-360.0f, 0.0f}, {70.0f, 70.0f}, "emoji:👥");
    v.countText = Label(v.area, "Count", {-170.0f, 0.0f}, {300.0f, 100.0f}, "", 40.0f, Text::Align::Left);
    v.incomeText = Label(v.area, "Income", {200.0f, 0.0f}, {380.0f, 100.0f}, "", 40.0f, Text::Align::Right);
    v.area->SetActive(false);
    visitors.VisitorsDisplay = v.countText;
    visitors.VisitorsDisplay2 = v.incomeText;
    return v;
}

}  // namespace app
