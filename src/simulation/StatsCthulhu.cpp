// The Cthulhu side-game's state: its start, the level table, the restore after a load or a
// return, the new-game state, sacrifice mode on the species rows, the weight summary and the
// developer buttons.
#include <array>

#include "platform/Analytics.h"
#include "platform/DateTime.h"
#include "platform/SceneHelpers.h"
#include "simulation/BuyMultiplier.h"
#include "simulation/Counters.h"
#include "simulation/ItemManager.h"
#include "simulation/Money.h"
#include "simulation/NumberConverter.h"
#include "simulation/Stats.h"

using platform::DateTime;
using platform::Show;
using platform::Write;

namespace {

constexpr int kLastLevel = 11;

// secondsPerGem becomes gemProductionRate, so that field holds the length of one gem interval in
// seconds, and a smaller value means faster gems.
struct LevelRow {
    float weightMax;
    double secondsPerGem;
    int gemCap;
    const char* levelText;
    const char* rateText;
};

// Level n reads row n - 1. rateText repeats secondsPerGem in words, so the two must change
// together: 57600 s / 3600 = 16 hours. A missing row would be zero-filled, giving a weightMax of 0
// to divide by and null texts.
constexpr std::array<LevelRow, kLastLevel> kLevels = {{
    {1e5f, 86400.0, 2, "Level 1 Cthulhu", "Production: 1 Gem Every 24 Hours"},
    {5e6f, 57600.0, 2, "Level 2 Cthulhu", "Production: 1 Gem Every 16 Hours"},
    {5e8f, 43200.0, 2, "Level 3 Cthulhu", "Production: 1 Gem Every 12 Hours"},
    {5e10f, 36000.0, 3, "Level 4 Cthulhu", "Production: 1 Gem Every 10 Hours"},
    {5e12f, 28800.0, 4, "Level 5 Cthulhu", "Production: 1 Gem Every 8 Hours"},
    {5e14f, 25200.0, 5, "Level 6 Cthulhu", "Production: 1 Gem Every 7 Hours"},
    {5e16f, 21600.0, 5, "Level 7 Cthulhu", "Production: 1 Gem Every 6 Hours"},
    {1e19f, 18000.0, 7, "Level 8 Cthulhu", "Production: 1 Gem Every 5 Hours"},
    {5e21f, 14400.0, 8, "Level 9 Cthulhu", "Production: 1 Gem Every 4 Hours"},
    {5e24f, 10800.0, 10, "Level 10 Cthulhu", "Production: 1 Gem Every 3 Hours"},
    {5e30f, 7200.0, 15, "Cthulhu Overlord", "Production: 1 Gem Every 2 Hours"},
}};

std::string WeightText(float grams) { return NumberConverter::instance->GetNumberIntoString(grams, true, false); }

}  // namespace

// CthulhuLevelSettings has to run after level is set and before the times are taken, because it
// supplies gemProductionRate: at level 1 the first gem is due 86400 seconds from now.
void Stats::StartCthulhu() {
    cthulhuActive = true;
    level = 1;
    weight = 10.0f;
    cthulhuGemsAvailable = 0;
    CthulhuLevelSettings();
    for (int k = 0; k < 4 && k < static_cast<int>(animal.size()); ++k) animal[k]->sacrificeEnabled = true;
    Show(cthulhuBottomPanelButton, true);
    gemTimeStart = DateTime::Now();
    gemTimeEnd = DateTime::Now().AddSeconds(gemProductionRate);
    timeUntilNextGem = gemTimeEnd - gemTimeStart;
    timeUntilNextGemSeconds = timeUntilNextGem.TotalSeconds();
    CthulhuGemUpdateStart();
    platform::Analytics::Dictionary values;
    values["Total Game Time"] = currentZooAge;
    values["Total Game Hours"] = currentZooAge.TotalHours();
    platform::Analytics::CustomEvent("Cthulhu Start", values);
}

void Stats::StartCthulhu2() {
    Show(sacrificeToggleObject, true);
    Show(weightSummarySliderObject, true);
    if (weightSummarySlider) weightSummarySlider->SetValue(weight / weightMax);
    Write(weightSummaryDisplay, WeightText(weight) + " / " + WeightText(weightMax));
}

// Derives the values that depend on level, and can be run again without harm: start, load, panel
// opening and level-up all use it. A level of 0 or less becomes 1; one above 11 leaves weightMax,
// the interval and the gem cap as they were.
void Stats::CthulhuLevelSettings() {
    if (level <= 0) level = 1;
    if (level >= 1 && level <= kLastLevel) {
        const LevelRow& row = kLevels[static_cast<std::size_t>(level - 1)];
        weightMax = row.weightMax;
        gemProductionRate = row.secondsPerGem;
        cthulhuGemsMax = row.gemCap;
        Write(CthulhuLevelText, row.levelText);
        Write(gemRateText, row.rateText);
        if (level == 10) Write(cthulhuLevelUpText, "CONQUER");
        if (level == kLastLevel) {
            Write(cthulhuLevelUpText, "Max");
            platform::Interactable(CthulhuLevelUpButton, false);
        }
    }
    Write(gemMaxText, "Max Gem Capacity: " + std::to_string(cthulhuGemsMax));
    // Level 1 asks for no sold zoo, level 10 for nine.
    cthulhuZoosSoldRequirement = level - 1;
    // Each level opens four more rows: level 3 opens rows 0 to 11, level 10 rows 0 to 39. The
    // flags are set here, not cleared.
    if (level <= 10)
        for (int k = 0; k < 4 * level && k < static_cast<int>(animal.size()); ++k) animal[k]->sacrificeEnabled = true;
}

// Rebuilds labels, limits and timer from the restored level, weight and gemTimeStart.
// CthulhuLevelSettings must precede the weight summary, which divides by weightMax, and the gem
// end, which needs gemProductionRate.
void Stats::CthulhuLoad() {
    if (!cthulhuActive) return;
    if (level <= 10) {
        Show(weightSummarySliderObject, true);
        Show(sacrificeToggleObject, true);
    }
    Show(cthulhuBottomPanelButton, true);
    CthulhuLevelSettings();
    WeightUpdateSummary();
    SacrificeToggleOnLoad();
    // The end follows from the start, so the start alone has to be restored. If the result already
    // lies in the past, the first timer step adds one gem when there is room.
    gemTimeEnd = gemTimeStart.AddSeconds(gemProductionRate);
    CthulhuGemUpdateStart();
    cthulhuWasLoaded = true;
    cthulhuBottomButtonColorChange();
}

void Stats::CthulhuReset() {
    cthulhuActive = false;
    Show(cthulhuBottomPanelButton, false);
    Show(weightSummarySliderObject, false);
    Show(sacrificeToggleObject, false);
    Show(cthulhuPanel, false);
    cthulhuPanelOpen = false;
    level = 1;
    weight = 10.0f;
    // A new game starts with sacrifice mode off and no gems waiting.
    sacrificeToggleOn = false;
    cthulhuGemsAvailable = 0;
    for (int k = 0; k < 40 && k < static_cast<int>(animal.size()); ++k) {
        Write(sacrificeText[static_cast<std::size_t>(k)], "Sell");
        animal[k]->AnimalPriceUpdate();
        if (animalSellImage[static_cast<std::size_t>(k)]) {
            sacrificeButtonImage = animalSellImage[static_cast<std::size_t>(k)];
            sacrificeButtonImage->sprite = redSacrificeButton;
        }
    }
    // Left running, the loop would go on adding gems to the count just cleared.
    CthulhuGemUpdateStop();
    Show(cthulhuBottomIconBlack, true);
    Show(cthulhuBottomIconOrange, false);
    Write(cthulhuLevelUpText, "Level Up");
}

// ---------------------------------------------------------------------------------------------
// Sacrifice mode

namespace {

// Row k's sell button as a sacrifice button (on) or a sell button (off).
void ApplySacrificeMode(Stats& s, int k, bool on) {
    ItemManager& row = *s.animal[static_cast<std::size_t>(k)];
    const std::size_t i = static_cast<std::size_t>(k);
    if (on) {
        Write(s.sacrificeText[i], "Sacrifice");
        // The label shows the weight for the whole purchase step: a weight of 50 with a multiplier
        // of 10 reads as 500.
        row.animalWeightAfterMult = row.animalWeight * static_cast<float>(BuyMultiplier::buyMultiplier);
        Write(s.sacrificePrice[i], WeightText(row.animalWeightAfterMult));
    } else {
        Write(s.sacrificeText[i], "Sell");
        row.AnimalPriceUpdate();
    }
    if (s.animalSellImage[i]) {
        s.sacrificeButtonImage = s.animalSellImage[i];
        s.sacrificeButtonImage->sprite = on ? s.greenSacrificeButton : s.redSacrificeButton;
    }
}

// The owned rows that may be sacrificed.
template <class Visit>
void ForSacrificeRows(Stats& s, Visit&& visit) {
    // With six species owned and rows 0 to 3 enabled, rows 4 and 5 are skipped and stay sell
    // buttons.
    for (int k = 0; k < Stats::speciesOwned && k < static_cast<int>(s.animal.size()) && k < 40; ++k)
        if (s.animal[static_cast<std::size_t>(k)]->sacrificeEnabled) visit(k);
}

}  // namespace

void Stats::SacrificeToggle() {
    sacrificeToggleOn = !sacrificeToggleOn;
    SacrificeToggleOnLoad();
}

// Paints the current mode without flipping it, so it also brings newly enabled rows into line
// after a level-up.
void Stats::SacrificeToggleOnLoad() {
    Write(sacrificeToggleDisplay, sacrificeToggleOn ? "Sacrifice On" : "Sacrifice Off");
    ForSacrificeRows(*this, [this](int k) { ApplySacrificeMode(*this, k, sacrificeToggleOn); });
}

void Stats::SacrificeToggleOnAnimalUnlock() {
    // The newest species is the last owned one, so speciesOwned must already count it: 5 owned
    // means row 4. With sacrifice mode off the row keeps its sell button.
    const int k = speciesOwned - 1;
    if (!sacrificeToggleOn || k < 0 || k >= static_cast<int>(animal.size()) || k >= 40) return;
    ApplySacrificeMode(*this, k, true);
    animal[static_cast<std::size_t>(k)]->sacrificeEnabled = true;
}

// Does not look at sacrificeToggleOn, so it belongs to sacrifice mode being on; otherwise weights
// would overwrite the sell prices in the labels.
void Stats::SacrificeBuyMultiplierChange() {
    ForSacrificeRows(*this, [this](int k) {
        ItemManager& row = *animal[static_cast<std::size_t>(k)];
        row.animalWeightAfterMult = row.animalWeight * static_cast<float>(BuyMultiplier::buyMultiplier);
        Write(sacrificePrice[static_cast<std::size_t>(k)], WeightText(row.animalWeightAfterMult));
    });
}

// ---------------------------------------------------------------------------------------------
// Weight summary

void Stats::WeightUpdateSummary() {
    if (weightSummarySlider) weightSummarySlider->SetValue(weight / weightMax);
    Write(weightSummaryDisplay, WeightText(weight) + " / " + WeightText(weightMax));
    cthulhuBottomButtonColorChange();
}

// Switches to orange but does not put black back; CthulhuLevelUp and CthulhuReset do that. At
// level 3 it needs a weight of 5e8 and two sold zoos.
void Stats::cthulhuBottomButtonColorChange() {
    if (weight >= weightMax && zoosSold >= cthulhuZoosSoldRequirement) {
        Show(cthulhuBottomIconOrange, true);
        Show(cthulhuBottomIconBlack, false);
    }
}

// ---------------------------------------------------------------------------------------------
// Developer buttons

namespace {

// Weight is a float with about seven digits, so a small addition can vanish: 1e6 added to 1e18
// changes nothing, as neighbouring values there lie about 7e10 apart.
void AddWeight(Stats& s, float grams) {
    Stats::weight += grams;
    s.WeightUpdateSummary();
}

void AddFossils(Money* money, int fossils) {
    AddSaturating(Money::prestigePoints, fossils);
    if (money) money->PrestigePointUpdate();
}

}  // namespace

void Stats::cheat1() { AddWeight(*this, 1e6f); }
void Stats::cheat2() { AddWeight(*this, 1e9f); }
void Stats::cheat3() { AddWeight(*this, 1e12f); }
void Stats::cheat4() { AddWeight(*this, 1e15f); }
void Stats::cheat5() { AddWeight(*this, 1e18f); }
void Stats::cheat6() { AddWeight(*this, 1e21f); }
void Stats::cheatZoosSold() { AddSaturating(zoosSold, 1); }
void Stats::CheatZoosZold198() { zoosSold = 198; }
void Stats::Cheat1000Fossils() { AddFossils(money, 1000); }
void Stats::CheatMilFossils() { AddFossils(money, 1000000); }
