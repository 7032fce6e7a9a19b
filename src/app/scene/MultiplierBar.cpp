/*
 * Builds the two buy-multiplier bars from one template, at the same place on the screen, with the
 * large one hidden. A press passes the button's value on through its BuyMultiplier component and
 * then moves the selection mark within that bar; the other bar's mark stays as it was.
 */
#include "app/scene/MultiplierBar.h"

#include <string>

#include "app/scene/Drawing.h"
#include "simulation/BuyMultiplier.h"

namespace app {

namespace {

// Whole thousands are shortened, so 100000 becomes "x100K". The division drops any remainder,
// which suits the round values in kMultipliers.
std::string Caption(int m) { return m >= 1000 ? "x" + std::to_string(m / 1000) + "K" : "x" + std::to_string(m); }

// One bar of N buttons, `width` each, spread over the screen's width.
template <std::size_t N>
MultiplierButtons<N> BuildBar(platform::Engine& engine, platform::ScreenObject& root, const std::string& name,
                              float width, Help& help, Stats& stats) {
    MultiplierButtons<N> v;
    v.bar = root.AddChild(name);
    v.bar->SetAnchoredPosition({0.0f, 690.0f});
    v.bar->size = {1080.0f, 90.0f};
    const float step = 1080.0f / static_cast<float>(N);
    // Each button is centred in an equal share of the 1080 width. Four buttons have a step of 270
    // and centres from -405 to 405; six have a step of 180 and centres from -450 to 450.
    for (std::size_t k = 0; k < N; ++k) {
        const int m = MultiplierBarView::kMultipliers[k];
        const platform::Vec2 at{-540.0f + step * (static_cast<float>(k) + 0.5f), 0.0f};
        v.selected[k] = SelectionFrame(v.bar, "Selected" + std::to_string(m), at, {width, 75.0f});
        v.selected[k]->enabled = k == 0;
        platform::Button* b = MakeButton(v.bar, "Multiplier" + std::to_string(m), at, {width, 75.0f}, Caption(m), kGreen);
        BuyMultiplier* bm = engine.Add<BuyMultiplier>(b->owner());
        bm->buttonValue = m;
        bm->help = &help;
        bm->stats = &stats;
        v.buttons[k] = b;
        v.multipliers[k] = bm;
    }
    // A second loop is needed because each listener copies the whole array of selection pictures.
    // Copied in the first loop, it would still hold null for the buttons not yet built.
    for (std::size_t k = 0; k < N; ++k) {
        v.buttons[k]->AddListener([bm = v.multipliers[k], selected = v.selected, k] {
            bm->BuyMultiplierButton();
            for (std::size_t j = 0; j < N; ++j) selected[j]->enabled = j == k;
        });
    }
    return v;
}

}  // namespace

MultiplierBarView BuildMultiplierBar(platform::Engine& engine, platform::ScreenObject& root, Help& help, Stats& stats) {
    MultiplierBarView v;
    v.small = BuildBar<MultiplierBarView::kSmall>(engine, root, "BuyMultiplierBar", 240.0f, help, stats);
    v.large = BuildBar<6>(engine, root, "BuyMultiplierBarLarge", 160.0f, help, stats);
    v.large.bar->SetActive(false);
    return v;
}

}  // namespace app
