#pragma once
// The game-speed bar: one button a speed, each carrying its speed control, and the breeding-rate
// line beside them.
#include <array>

#include "app/scene/ViewReferences.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Text.h"

class Boosts;
class SpeedControl;

namespace app {

struct SpeedBarView {
    static constexpr std::array<int, 5> kSpeeds = {1, 2, 4, 8, 16};

    platform::ScreenObject* bar = nullptr;
    std::array<platform::Button*, 5> buttons{};
    std::array<SpeedControl*, 5> controls{};  // on the buttons, in the same order
    std::array<platform::Image*, 5> selected{};  // the selection pictures, behind the buttons
    platform::Text* matingRateText = nullptr;

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        visit("bar", bar);
        VisitEach(visit, "buttons", buttons);
        VisitEach(visit, "controls", controls);
        VisitEach(visit, "selected", selected);
        visit("matingRateText", matingRateText);
    }
};

SpeedBarView BuildSpeedBar(platform::Engine& engine, platform::ScreenObject& root, Boosts& boosts);

}  // namespace app
