/*
 * Lays out a single row of small buttons from a local table that pairs an object name and a
 * caption with a BuySell method. Clicking a button calls its method on the one target passed in,
 * so that target must outlive the buttons.
 */
#include "app/scene/DeveloperCheats.h"

#include "app/scene/Drawing.h"
#include "simulation/BuySell.h"

namespace app {

DeveloperCheatsView BuildDeveloperCheats(platform::ScreenObject& root, BuySell& target) {
    DeveloperCheatsView v;
    v.bar = root.AddChild("DeveloperCheats");
    // The screen's last row, under the backup line.
    v.bar->SetAnchoredPosition({0.0f, -925.0f});
    v.bar->size = {1080.0f, 60.0f};
    struct Cheat {
        const char* name;
        const char* caption;
        void (BuySell::*op)();
    };
    const Cheat list[] = {
        {"cheat", "+100K", &BuySell::cheat},    {"cheat4", "+1e8", &BuySell::cheat4},
        {"cheat5", "+1e11", &BuySell::cheat5},  {"cheat7", "+1e17", &BuySell::cheat7},
        {"cheat6", "+1e20", &BuySell::cheat6},  {"cheat8", "+1e23", &BuySell::cheat8},
        {"cheat9", "+1e26", &BuySell::cheat9},  {"cheat10", "+1e29", &BuySell::cheat10},
        {"cheat2", "+5 G", &BuySell::cheat2},   {"cheat3", "+100 G", &BuySell::cheat3},
        {"cheat250Gems", "+50 G", &BuySell::cheat250Gems},
    };
    for (std::size_t k = 0; k < std::size(list); ++k) {
        const Cheat& c = list[k];
        // Eleven buttons 98 apart run from x = -490 to 490; at 92 wide they reach 536 either side,
        // just inside the bar's 540.
        platform::Button* b =
            MakeButton(v.bar, c.name, {-490.0f + 98.0f * k, 0.0f}, {92.0f, 58.0f}, c.caption, kGrey, 22.0f);
        // The method pointer is copied because the table is gone after this function returns.
        b->AddListener([t = &target, op = c.op] { (t->*op)(); });
        v.buttons[c.name] = b;
    }
    return v;
}

}  // namespace app
