/*
 * Fills and places the statistics tooltip of one species. AnimalStats takes the tapped index, sets
 * the tooltip beside that picture, writes the lines once and starts a routine that rewrites them
 * after each wait until ToolTipClose stops it. FillLines computes the texts into stat and
 * WriteLines copies them to the widgets, so the two run in that order. Both work on the member i,
 * which the callers check against animal first.
 */
#include "interface/AnimalToolTips.h"

#include "platform/NumberText.h"
#include "platform/Screen.h"
#include "platform/SceneHelpers.h"
#include "platform/WorldTransform.h"
#include "progression/Challenge.h"
#include "progression/RareAnimals.h"
#include "simulation/AnimalUpgradeSelector.h"
#include "simulation/BuyMultiplier.h"
#include "simulation/ItemManager.h"
#include "simulation/NumberConverter.h"

using platform::NumberText;
using platform::Show;

namespace {

constexpr std::size_t kShinigami = 8;

std::string Short(float v) { return NumberConverter::Instance()->GetNumberIntoString(v, false, false); }

}  // namespace

AnimalToolTips::AnimalToolTips() {
    RegisterRoutine("AnimalStatsUpdate", [this] { return AnimalStatsUpdate(); });
}

// Both ends of the middle range belong to it: widths 701 and 1800 give {135, -121.5}, while 700
// gives the small offset and 1801 the large one.
platform::Vec2 AnimalToolTips::PlacementOffset(int width) {
    if (width > 1800) return {185.0f, -166.5f};
    if (width >= 701) return {135.0f, -121.5f};
    return {50.0f, -45.0f};
}

void AnimalToolTips::AnimalStats() {
    // Stopped before anything changes, so that moving to another species does not leave the
    // earlier refresh running beside the new one.
    StopRoutine("AnimalStatsUpdate");
    Show(toolTip, true);
    animalToolTipBool = true;
    i = AnimalUpgradeSelector::toolTipInt;
    if (i < 0 || i >= static_cast<int>(animal.size())) return;
    const platform::Vec3 turned{180.0f, 180.0f, 0.0f};
    if (toolTipTransform) platform::SetWorldEulerAngles(*toolTipTransform, turned);
    if (toolTipTextBoxTransform) platform::SetWorldEulerAngles(*toolTipTextBoxTransform, turned);
    const std::size_t s = static_cast<std::size_t>(i);
    if (toolTipTransform && s < animalImageTransform.size() && animalImageTransform[s]) {
        const platform::Vec3 picture = platform::WorldPosition(*animalImageTransform[s]);
        const platform::Vec2 d = PlacementOffset(platform::Screen::width);
        platform::SetWorldPosition(*toolTipTransform, {picture.x + d.x, picture.y + d.y, 0.0f});
    }
    FillLines();
    WriteLines();
    StartRoutine("AnimalStatsUpdate");
}

void AnimalToolTips::ToolTipClose() {
    StopRoutine("AnimalStatsUpdate");
    Show(toolTip, false);
}

platform::Routine AnimalToolTips::AnimalStatsUpdate() {
    for (;;) {
        // The wait comes first because AnimalStats has just written the lines. It also has to stay
        // ahead of the range check: a continue without a wait would spin forever.
        co_await toolTipRefreshTimer;
        if (i < 0 || i >= static_cast<int>(animal.size())) continue;
        FillLines();
        WriteLines();
    }
}

// The population change uses the breeding-speed multiplier itself, as the species panel does, so
// that a faster-breeding species shows a larger change.
void AnimalToolTips::FillLines() {
    const std::size_t s = static_cast<std::size_t>(i);
    const ItemManager& r = *animal[s];
    if (stat.size() < 8) stat.resize(8);
    stat[0] = "Bought: " + NumberText::Format(r.animalsBought, "#,###0");
    stat[1] = "Sold: " + NumberText::Format(r.animalsSold, "#,###0");
    stat[2] = "Born: " + NumberText::Format(r.animalsBorn, "#,###0");
    stat[3] = "Dead: " + NumberText::Format(r.animalsDead, "#,###0");
    // A species past the end of the badge list counts as having no bonus, a factor of 1.
    const float badge = s < challenge->animalBadgeBenefit.size() ? challenge->animalBadgeBenefit[s] : 0.0f;
    // Rates are percentages. With speed 2, birth rate 30, death rate 10 and badge 0.5 this is 2 *
    // (0.3 - 0.1) * 1.5 = 0.6. It turns negative when deaths outweigh births, and the value per
    // second with it.
    popPerSec = r.matingSpeedVisible * (r.birthRate / 100.0f - r.deathRate / 100.0f) * (badge + 1.0f);
    stat[4] = "Pop / Sec: " + NumberText::Format(popPerSec, "f2");
    const float multiplier = static_cast<float>(BuyMultiplier::buyMultiplier);
    // Dividing by the buy multiplier brings sellPrice down to one animal: a price of 500 at
    // multiplier 10 counts as 50, so 0.6 animals a second are worth 30. The multiplier must not be
    // zero.
    valuePerSec = popPerSec * r.sellPrice / multiplier;
    stat[5] = "Val / Sec: $" + Short(valuePerSec);
    totalValue = r.sellPrice * static_cast<float>(r.count) / multiplier;
    stat[6] = "Value: $" + Short(totalValue);
    const bool shinigami = rareAnimals->animalUnlockedBool[kShinigami];
    Show(shinigamiTextObject, shinigami);
    if (shinigami) stat[7] = "Shinigami: $" + Short(rareAnimals->cashEarnedFromShinigami[s]);
}

// The scene may give the tooltip fewer or more widgets than lines: only the pairs that exist.
void AnimalToolTips::WriteLines() {
    for (j = 0; j < static_cast<int>(statDisplay.size()) && j < static_cast<int>(stat.size()); ++j)
        if (platform::Text* t = statDisplay[static_cast<std::size_t>(j)]) t->text = stat[static_cast<std::size_t>(j)];
}
