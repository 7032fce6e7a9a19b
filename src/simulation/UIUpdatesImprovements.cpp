// The shared refresher's improvement operations. The improvements are bought in order, so the rows
// shown are improvement 0 and the one after each improvement bought: only their affordability
// routines run and only their price labels are rewritten.
#include <algorithm>

#include "interface/Help.h"
#include "platform/SceneHelpers.h"
#include "simulation/Build.h"
#include "simulation/ImprovementTable.h"
#include "simulation/Stats.h"
#include "simulation/UIUpdates.h"

namespace {

// Calls f on improvement 0 and on the improvement after each one bought (k + 1 for k = 0 to 21).
template <class F>
void ForEachShownImprovement(const std::vector<Build*>& build, F&& f) {
    f(*build[0]);
    for (std::size_t k = 0; k + 1 < build.size(); ++k)
        if (build[k]->count > 0) f(*build[k + 1]);
}

}  // namespace

void UIUpdates::StartImprovementUIUpdate() {
    ForEachShownImprovement(build, [](Build& b) { b.StartUpdate(); });
    ImprovementIconsRefresh();
}

// Improvement 0's routine keeps running once started.
void UIUpdates::StopImprovementUIUpdate() {
    for (std::size_t k = 0; k + 1 < build.size(); ++k)
        if (build[k]->count > 0) build[k + 1]->StopUpdate();
}

void UIUpdates::StartImprovementUIUpdateOnce() {
    ForEachShownImprovement(build, [](Build& b) { b.UpdateOnce(); });
}

// The icons the player's choices and the robot monkey's storyline change.
void UIUpdates::ImprovementIconsRefresh() {
    if (!Help::monkeyApocalypse) {
        help->DrinkImageChange();
        help->EntertainerImageChange();
        help->PettingZooImageChange();
    }
    platform::Image* robotMonkeyIcon =
        help->improvementImages.size() > kRobotMonkey ? help->improvementImages[kRobotMonkey] : nullptr;
    if (Help::monkeyApocalypse) {
        help->MonkeyApocalypseReplaceImprovementIconsWithBananas();
        if (robotMonkeyIcon) robotMonkeyIcon->sprite = help->roboMonkeyBad;
    } else if (build[kRobotMonkey]->count > 0) {
        if (robotMonkeyIcon) robotMonkeyIcon->sprite = help->roboMonkeyGood;
    }
}

void UIUpdates::WriteImprovementPrice(int k) {
    const std::size_t at = static_cast<std::size_t>(k);
    if (at < costDisplay.size()) platform::Write(costDisplay[at], build[at]->PriceText());
}

// Prices with the current discount (the one-time improvements keep theirs); the price labels of
// improvement 0 and of improvements 1 to N, N the different improvements bought (one fewer once the
// last has been bought, at least 1).
void UIUpdates::ImprovementPriceRefresh() {
    for (std::size_t k = 0; k < build.size(); ++k)
        if (k != kRobotMonkey && k != kRobotMonkeyChip) build[k]->cost = build[k]->PriceFormula();
    WriteImprovementPrice(0);
    int last = Stats::improvementsDifferentPurchased;
    if (build[kLastImprovement]->count > 0) last -= 1;
    last = std::clamp(last, 1, kLastImprovement);
    for (int k = 1; k <= last; ++k) WriteImprovementPrice(k);
}

// Every price 1 % lower; the price labels of improvements 0 to N + 1, never past the last one.
void UIUpdates::ImprovementPermPriceBoost() {
    for (Build* b : build) b->cost = b->cost * 0.99f;
    const int last = std::clamp(Stats::improvementsDifferentPurchased + 1, 0, kLastImprovement);
    for (int k = 0; k <= last; ++k) WriteImprovementPrice(k);
}
