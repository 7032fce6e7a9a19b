/*
 * Builds the eight statue rows and hands their parts to Events, which the rows share through
 * arrays indexed by biome number. BuildStatuePanel first sets the colours and sprites on Events,
 * then calls BuildRow once a biome; each call stores its labels, picture, bars and button in
 * Events and gives the row and step button back to the view. A press on a step button goes the
 * other way, through IntSelect into Events.
 */
#include "app/scene/StatuePanel.h"

#include <string>

#include "app/scene/Drawing.h"
#include "progression/Events.h"
#include "simulation/IntSelect.h"

namespace app {

using platform::ScreenObject;

namespace {

// Indexed by biome number, in the same order as the bar lists in BarsOf; a biome moved in one must
// move in the other.
constexpr const char* kBiomeNames[8] = {"Forest Biome", "Swamp Biome", "Outback Biome", "Jungle Biome",
                                        "Arctic Biome", "Safari Biome", "Sea Biome", "Savanna Biome"};
// Row w is centred at 430 - 138 * w, so the last (w = 7) lies at -536; rows 130 high leave a gap
// of 8.
constexpr float kRowTop = 430.0f;
constexpr float kRowStep = 138.0f;
constexpr platform::Vec2 kRowSize{960.0f, 130.0f};

// The colours of a statue at levels 1 (bronze) to 6 (magma).
const platform::Color kLevelColors[6] = {{0.80f, 0.50f, 0.20f, 1.0f}, {0.75f, 0.75f, 0.78f, 1.0f},
                                         {0.95f, 0.78f, 0.20f, 1.0f}, {0.85f, 0.90f, 0.95f, 1.0f},
                                         {0.55f, 0.60f, 0.65f, 1.0f}, {0.90f, 0.30f, 0.10f, 1.0f}};

// Gives the list inside Events itself, so bars pushed by the caller land there. The index is not
// checked and must be 0 to 7.
std::vector<ScreenObject*>& BarsOf(Events& e, int biome) {
    std::vector<ScreenObject*>* const bars[8] = {&e.forestBar, &e.swampBar,  &e.outbackBar, &e.jungleBar,
                                                 &e.arcticBar, &e.safariBar, &e.seaBar,     &e.savannahBar};
    return *bars[biome];
}

// One biome's row; the step button first tells the statue which biome it builds.
ScreenObject* BuildRow(ScreenObject& panel, Events& e, int w, platform::Button*& step) {
    const auto b = static_cast<std::size_t>(w);
    ScreenObject* row = Box(&panel, std::string("Statue") + std::to_string(w),
                            {0.0f, kRowTop - kRowStep * static_cast<float>(w)}, kRowSize, kDetail);
    row->SetActive(w == 0);
    e.statueBiomePanel[b] = row;
    e.statueMenuImage[b] = Icon(row, "Statue", {-410.0f, 0.0f}, {110.0f, 110.0f}, "");
    Label(row, "Biome", {-150.0f, 40.0f}, {380.0f, 44.0f}, kBiomeNames[w], 32.0f, platform::Text::Align::Left);
    e.statueLevelText[b] = Label(row, "Level", {-150.0f, 0.0f}, {380.0f, 40.0f}, "", 28.0f, platform::Text::Align::Left);
    e.statueBenefitText[b] =
        Label(row, "Benefit", {-150.0f, -40.0f}, {380.0f, 40.0f}, "", 28.0f, platform::Text::Align::Left);
    // Bars are appended, so the list must start empty for bar n to sit at index n.
    std::vector<ScreenObject*>& bars = BarsOf(e, w);
    for (int n = 0; n < 16; ++n) {
        ScreenObject* bar = Box(row, "Bar" + std::to_string(n), {100.0f + 18.0f * static_cast<float>(n), 0.0f},
                                {14.0f, 60.0f}, kGrey);
        bars.push_back(bar);
    }
    step = MakeButton(row, "Step", {410.0f, 0.0f}, {120.0f, 100.0f}, "+1", kGreen);
    step->owner()->SetActive(false);
    // StatueUpgrade takes no argument: the biome reaches it through the shared rareAnimalInt,
    // which therefore has to be set first. The index is captured by value, but Events by
    // reference, so it must outlive the button.
    step->AddListener([&e, w] {
        IntSelect::rareAnimalInt = w;
        e.StatueUpgrade();
    });
    e.statueUpgradeButtonObject[b] = step->owner();
    return row;
}

}  // namespace

StatuePanelView BuildStatuePanel(ScreenObject& panel, Events& e) {
    // The inactive colour equals the one BuildRow gives new bars.
    e.barColorActive = kGreen;
    e.barColorInactive = kGrey;
    e.standardStatueColor = kGrey;
    for (std::size_t k = 0; k < 6; ++k) e.statueColor[k] = kLevelColors[k];
    for (std::size_t k = 0; k < 8; ++k) e.statueSprite[k] = "emoji:🗿";
    StatuePanelView v;
    for (int w = 0; w < 8; ++w) v.rows[static_cast<std::size_t>(w)] = BuildRow(panel, e, w, v.stepButtons[static_cast<std::size_t>(w)]);
    return v;
}

}  // namespace app
