#pragma once
// The buy-multiplier bar: one button a multiplier, each carrying its buy multiplier.
#include <array>

#include "app/scene/ViewReferences.h"
#include "platform/Button.h"
#include "platform/Engine.h"

class BuyMultiplier;
class Help;
class Stats;

namespace app {

struct MultiplierBarView {
    static constexpr std::array<int, 6> kMultipliers = {1, 10, 100, 1000, 10000, 100000};

    platform::ScreenObject* bar = nullptr;
    std::array<platform::Button*, 6> buttons{};
    std::array<BuyMultiplier*, 6> multipliers{};  // on the buttons, in the same order

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        visit("bar", bar);
        VisitEach(visit, "buttons", buttons);
        VisitEach(visit, "multipliers", multipliers);
    }
};

// The multipliers' species rows come later (the scene wires them once the rows exist).
MultiplierBarView BuildMultiplierBar(platform::Engine& engine, platform::ScreenObject& root, Help& help, Stats& stats);

}  // namespace app
