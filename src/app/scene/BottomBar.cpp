#include "app/scene/BottomBar.h"

#include "app/scene/Drawing.h"
#include "progression/RareAnimals.h"
#include "simulation/Stats.h"

namespace app {

BottomBarView BuildBottomBar(platform::ScreenObject& root, RareAnimals& rareAnimals, Stats& stats) {
    BottomBarView v;
    v.bar = Box(&root, "BottomBar", {0.0f, -705.0f}, {1080.0f, 120.0f}, kBar);
    v.rareAnimalsButton = MakeButton(v.bar, "RareAnimalsButton", {-270.0f, 0.0f}, {480.0f, 100.0f}, "Rare Animals",
                                     kOrange, 40.0f);
    v.rareAnimalsButton->AddListener([r = &rareAnimals] { r->PermanentUpgradesOpen(); });
    v.sellZooButton = MakeButton(v.bar, "SellZooButton", {270.0f, 0.0f}, {480.0f, 100.0f}, "Sell Zoo", kRed, 40.0f);
    v.sellZooButton->AddListener([s = &stats] { s->SellZooOpen(); });
    return v;
}

}  // namespace app
