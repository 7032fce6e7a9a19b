// The biome statues: a step offered after each gift claim, the levels they reach, the statue
// panel and the map statues. Each level adds 4% to the breeding speed of its biome's species.
#include <array>
#include <string>

#include "achievements/Achievements.h"
#include "interface/AudioUnit.h"
#include "platform/SceneHelpers.h"
#include "progression/Boosts.h"
#include "progression/Events.h"
#include "simulation/IntSelect.h"
#include "simulation/Stats.h"

using platform::Show;
using platform::Write;

namespace {

constexpr int kBiomes = 8;
constexpr int kTopLevel = 6;
// Equal to the largest stepsToNext, so one row has room for the longest level.
constexpr int kBars = 16;

struct StatueLevel {
    const char* name;
    int stepsToNext;
};
// Indexed by level, 0 to 6. A statue needs 3 + 6 + 10 + 16 + 16 + 16 = 67 steps to reach the top,
// where 0 means there is no further level.
constexpr std::array<StatueLevel, kTopLevel + 1> kLevels{{{"Under Construction", 3},
                                                          {"Bronze", 6},
                                                          {"Silver", 10},
                                                          {"Gold", 16},
                                                          {"Platinum", 16},
                                                          {"Titanium", 16},
                                                          {"Magma", 0}}};

float Benefit(int level) { return 0.04f * static_cast<float>(level); }

}  // namespace

void Events::StatueMenuUpdate() {
    biomesUnlocked = 1;
    // Each further biome opens with five more species: a count of 12 passes the tests against 4
    // and 9 but not 14, so 3 biomes are open.
    for (int k = 1; k < kBiomes; ++k)
        if (stats->animalsUnlockedOnce > 5 * k - 1) biomesUnlocked += 1;
    for (int k = 1; k < biomesUnlocked; ++k) Show(statueBiomePanel, k, true);

    for (int w = 0; w < biomesUnlocked; ++w) {
        const auto b = static_cast<std::size_t>(w);
        const int level = statueLevel[b];
        const bool notStarted = level == 0 && statueProgress[b] == 0;
        Write(statueLevelText[b], notStarted ? "Not Started" : kLevels[static_cast<std::size_t>(level)].name);
        statueBenefit[b] = Benefit(level);
        // Adding 0.5 before the cast rounds to the nearest percent; a product just under 12 would
        // otherwise print as 11.
        Write(statueBenefitText[b], "+ " + std::to_string(static_cast<int>(statueBenefit[b] * 100.0f + 0.5f)) +
                                        "% Mating Rate");
        // DrawStatueBars below and the next StatueUpgrade both measure progress against this
        // limit, so it must be set before either runs.
        statueProgressMax[b] = kLevels[static_cast<std::size_t>(level)].stepsToNext;
        if (platform::Image* image = statueMenuImage[b]) {
            image->sprite = level == 0 ? achievements->unknownAchievementSprite : statueSprite[b];
            // The colours start at level 1, hence the minus one; level 0 has to take the other
            // branch or the index would fall outside the list.
            image->SetColor(level == 0 ? standardStatueColor : statueColor[static_cast<std::size_t>(level - 1)]);
        }
        DrawStatueBars(w);
    }
    for (int w = 0; w < kBiomes; ++w)
        if (statueLevel[static_cast<std::size_t>(w)] >= 5) Show(statueUpgradeButtonObject, w, false);
}

// Shows one bar per step of the current level and lights the steps done: at level 1 with 2 steps
// taken, 6 bars show and 2 are lit. At the top level none show.
void Events::DrawStatueBars(int biome) {
    const std::vector<platform::ScreenObject*>* const bars[kBiomes] = {
        &forestBar, &swampBar, &outbackBar, &jungleBar, &arcticBar, &safariBar, &seaBar, &savannahBar};
    const std::vector<platform::ScreenObject*>& row = *bars[biome];
    const auto b = static_cast<std::size_t>(biome);
    const int shown = statueLevel[b] >= kTopLevel ? 0 : statueProgressMax[b];
    for (int n = 0; n < kBars && n < static_cast<int>(row.size()); ++n) {
        platform::ScreenObject* bar = row[static_cast<std::size_t>(n)];
        Show(bar, n < shown);
        if (bar && bar->image()) bar->image()->SetColor(n < statueProgress[b] ? barColorActive : barColorInactive);
    }
}

void Events::StatueUpgradeButtonsActivate() {
    for (int w = 0; w < biomesUnlocked && w < kBiomes; ++w)
        if (statueLevel[static_cast<std::size_t>(w)] <= 5) Show(statueUpgradeButtonObject, w, true);
}

void Events::StatueUpgrade() {
    const int b = IntSelect::rareAnimalInt;
    if (b < 0 || b >= kBiomes) return;
    const auto k = static_cast<std::size_t>(b);
    if (statueLevel[k] >= kTopLevel) return;  // a statue at its top level takes no steps
    audioUnit->playClip7();
    statueProgress[k] += 1;
    // From level 0 with 2 steps done, this step makes 3 of 3: the level becomes 1 and progress
    // restarts at 0. The map depends on levels alone, so it is redrawn only here.
    if (statueProgress[k] >= statueProgressMax[k]) {
        statueLevel[k] += 1;
        statueProgress[k] = 0;
        StatueMapUpdate();
    }
    StatueUpgradeButtonsDeactivate();
    // Refreshes the benefit and the step limit for the level just reached, so it comes before the
    // breeding speed is recalculated.
    StatueMenuUpdate();
    boosts->MatingSpeedCalc();
    StatuesMaxedCheck();
}

void Events::StatueUpgradeButtonsDeactivate() {
    for (int w = 0; w < biomesUnlocked && w < kBiomes; ++w) Show(statueUpgradeButtonObject, w, false);
}

void Events::StatueMapUpdate() {
    for (int w = 0; w < kBiomes; ++w) {
        const int level = statueLevel[static_cast<std::size_t>(w)];
        platform::ScreenObject* statue = statueMapObject[static_cast<std::size_t>(w)];
        // A statue appears on the map from level 1 on; one still under construction stays hidden.
        Show(statue, level > 0);
        if (level > 0 && statue && statue->image())
            statue->image()->SetColor(statueColor[static_cast<std::size_t>(level - 1)]);
    }
}

void Events::StatuesMaxedCheck() {
    // Worked out afresh on each call: it starts true and a single statue below the top level
    // clears it for good.
    statuesMaxedBool = true;
    for (int level : statueLevel) statuesMaxedBool = statuesMaxedBool && level == kTopLevel;
}

// Derives the benefits of all eight biomes from their levels without touching the panel, whereas
// StatueMenuUpdate covers only the unlocked ones.
void Events::CalculateStatueBenefits() {
    for (int w = 0; w < kBiomes; ++w) {
        const auto b = static_cast<std::size_t>(w);
        statueBenefit[b] = Benefit(statueLevel[b]);
    }
}
