/*
 * Shows tooltips 2 to 14 and hides each again after its own delay. ShowToolTip puts the object on
 * screen and starts the routine registered under the timer's name. That routine waits and then
 * hides it, unless StopToolTip does so earlier.
 */
#include "interface/ToolTips.h"

#include <array>
#include <cstddef>

#include "platform/SceneHelpers.h"

namespace {

struct Timer {
    const char* name;
    float delay;
};

// Tooltips 2 to 14, in order.
constexpr std::array<Timer, 13> kTimers = {{
    {"VisitorBoostToolTipTimer2", 4.0f},
    {"VisitorBoostToolTipTimer3", 4.0f},
    {"VisitorBoostToolTipTimer4", 4.0f},
    {"ToolTipTimer5", 5.0f},
    {"ToolTipTimer6", 5.0f},
    {"ToolTipTimer7", 6.0f},
    {"ToolTipTimer8", 6.0f},
    {"ToolTipTimer9", 6.0f},
    {"ToolTipTimer10", 6.0f},
    {"ToolTipTimer11", 6.0f},
    {"ToolTipTimer12", 6.0f},
    {"ToolTipTimer13", 6.0f},
    {"ToolTipTimer14", 6.0f},
}};

// Tooltip 5 is entry 3, with 5 seconds; a number outside 2 to 14 makes at() throw
// std::out_of_range.
const Timer& TimerOf(int n) { return kTimers.at(static_cast<std::size_t>(n - 2)); }

}  // namespace

ToolTips::ToolTips() {
    // n is captured by value, as the loop variable is gone by the time a routine starts.
    for (int n = 2; n <= 14; ++n) RegisterRoutine(TimerOf(n).name, [this, n] { return ToolTipTimer(n); });
}

ToolTips::Object& ToolTips::ToolTip(int n) {
    static Object none = nullptr;
    Object* tips[13] = {&toolTip2,  &toolTip3,  &toolTip4,  &toolTip5,  &toolTip6,  &toolTip7, &toolTip8,
                        &toolTip9, &toolTip10, &toolTip11, &toolTip12, &toolTip13, &toolTip14};
    if (n < 2 || n > 14) {
        none = nullptr;
        return none;
    }
    return *tips[n - 2];
}

void ToolTips::ShowToolTip(int n) {
    platform::Show(ToolTip(n), true);
    StartRoutine(TimerOf(n).name);
}

void ToolTips::StopToolTip(int n) {
    // Left running, the old timer could cut short a later showing of the same tooltip.
    StopRoutine(TimerOf(n).name);
    platform::Show(ToolTip(n), false);
}

platform::Routine ToolTips::ToolTipTimer(int n) {
    const platform::Wait delay{TimerOf(n).delay};
    co_await delay;
    platform::Show(ToolTip(n), false);
}
