/*
 * Builds the speed bar under the given root, pairing each speed's button with a selection frame
 * and a control component that handles its click.
 */
#include "app/scene/SpeedBar.h"

#include <string>

#include "app/scene/Drawing.h"
#include "simulation/SpeedControl.h"

namespace app {

using platform::Text;

SpeedBarView BuildSpeedBar(platform::Engine& engine, platform::ScreenObject& root, Boosts& boosts) {
    SpeedBarView v;
    v.bar = root.AddChild("SpeedBar");
    v.bar->SetAnchoredPosition({0.0f, 790.0f});
    v.bar->size = {1080.0f, 90.0f};
    Label(v.bar, "SpeedLabel", {-440.0f, 0.0f}, {180.0f, 80.0f}, "Speed", 34.0f, Text::Align::Left);
    for (std::size_t k = 0; k < v.kSpeeds.size(); ++k) {
        const int s = v.kSpeeds[k];
        // Centres run from -250 to 210 in steps of 115, leaving 10 between buttons 105 wide.
        const platform::Vec2 at{-250.0f + 115.0f * k, 0.0f};
        // Created before the button at the same place and size, so that it comes earlier among the
        // bar's children and lies behind it. Names use the speed, not the index: the last pair is
        // "Selected16" and "Speed16".
        platform::Image* selected = SelectionFrame(v.bar, "Selected" + std::to_string(s), at, {105.0f, 75.0f});
        platform::Button* b = MakeButton(v.bar, "Speed" + std::to_string(s), at, {105.0f, 75.0f}, "x" + std::to_string(s),
                                         kOrange);
        SpeedControl* sc = engine.Add<SpeedControl>(b->owner());
        sc->speed = s;
        // The address is kept, so boosts must outlive the bar.
        sc->boosts = &boosts;
        sc->selectedImage = selected;
        v.selected[k] = selected;
        b->AddListener([sc] { sc->SpeedControlButton(); });
        v.buttons[k] = b;
        v.controls[k] = sc;
    }
    v.matingRateText = Label(v.bar, "MatingRate", {400.0f, 0.0f}, {240.0f, 80.0f}, "", 30.0f, Text::Align::Right);
    return v;
}

}  // namespace app
