#pragma once
// The buy-multiplier bars: the small one (x1 to x1K) a zoo starts with and the large one (to
// x100K) a species past 20,000 animals earns, in the same place. Each button carries its buy
// multiplier and, behind it, the picture that marks it selected: a press marks its own button and
// unmarks the others of its bar.
#include <array>
#include <cstddef>

#include "app/scene/ViewReferences.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"

class BuyMultiplier;
class Help;
class Stats;

namespace app {

template <std::size_t N>
struct MultiplierButtons {
    platform::ScreenObject* bar = nullptr;
    std::array<platform::Button*, N> buttons{};
    std::array<BuyMultiplier*, N> multipliers{};  // on the buttons, in the same order
    std::array<platform::Image*, N> selected{};   // the selection pictures, x1's shown at the start

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        visit("bar", bar);
        VisitEach(visit, "buttons", buttons);
        VisitEach(visit, "multipliers", multipliers);
        VisitEach(visit, "selected", selected);
    }
};

struct MultiplierBarView {
    static constexpr std::array<int, 6> kMultipliers = {1, 10, 100, 1000, 10000, 100000};
    static constexpr std::size_t kSmall = 4;  // the small bar holds the first four

    MultiplierButtons<kSmall> small;   // shown from the start
    MultiplierButtons<6> large;        // hidden until earned

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        small.ForEachReference([&visit](const std::string& name, const void* p) { visit("small." + name, p); });
        large.ForEachReference([&visit](const std::string& name, const void* p) { visit("large." + name, p); });
    }
};

// The multipliers' species rows come later (the scene wires them once the rows exist).
MultiplierBarView BuildMultiplierBar(platform::Engine& engine, platform::ScreenObject& root, Help& help, Stats& stats);

}  // namespace app
