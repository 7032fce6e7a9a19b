#include "app/scene/TopBar.h"

#include "app/scene/Drawing.h"

namespace app {

using platform::Text;

TopBarView BuildTopBar(platform::ScreenObject& root) {
    TopBarView v;
    v.bar = Box(&root, "TopBar", {0.0f, 900.0f}, {1080.0f, 120.0f}, kBar);
    v.title = Label(v.bar, "Title", {-430.0f, 0.0f}, {200.0f, 100.0f}, "Pellbrook", 34.0f, Text::Align::Left, kWhite);
    v.cashText = Label(v.bar, "Cash", {-90.0f, 0.0f}, {420.0f, 100.0f}, "$ 150.00", 46.0f, Text::Align::Left, kWhite);
    Icon(v.bar, "GemIcon", {200.0f, 0.0f}, {64.0f, 64.0f}, "emoji:💎");
    v.gemsText = Label(v.bar, "Gems", {290.0f, 0.0f}, {120.0f, 100.0f}, "0", 40.0f, Text::Align::Left, kWhite);
    Icon(v.bar, "FossilIcon", {380.0f, 0.0f}, {64.0f, 64.0f}, "emoji:🦴");
    v.fossilsText = Label(v.bar, "Fossils", {470.0f, 0.0f}, {120.0f, 100.0f}, "0", 40.0f, Text::Align::Left, kWhite);
    return v;
}

}  // namespace app
