#include "app/scene/MultiplierBar.h"

#include <string>

#include "app/scene/Drawing.h"
#include "simulation/BuyMultiplier.h"

namespace app {

MultiplierBarView BuildMultiplierBar(platform::Engine& engine, platform::ScreenObject& root, Help& help, Stats& stats) {
    MultiplierBarView v;
    v.bar = root.AddChild("BuyMultiplierBar");
    v.bar->SetAnchoredPosition({0.0f, 690.0f});
    v.bar->size = {1080.0f, 90.0f};
    for (std::size_t k = 0; k < v.kMultipliers.size(); ++k) {
        const int m = v.kMultipliers[k];
        std::string caption = "x" + std::to_string(m);
        if (m >= 1000) caption = "x" + std::to_string(m / 1000) + "K";
        platform::Button* b = MakeButton(v.bar, "Multiplier" + std::to_string(m), {-450.0f + 180.0f * k, 0.0f},
                                         {165.0f, 75.0f}, caption, kGreen);
        BuyMultiplier* bm = engine.Add<BuyMultiplier>(b->owner());
        bm->buttonValue = m;
        bm->help = &help;
        bm->stats = &stats;
        b->AddListener([bm] { bm->BuyMultiplierButton(); });
        v.buttons[k] = b;
        v.multipliers[k] = bm;
    }
    return v;
}

}  // namespace app
