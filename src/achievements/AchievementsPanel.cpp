// The achievements panel: the goals tab (a row for each of the thirteen families), the animals tab
// (a row for each species unlocked so far) and the counters, each refreshed by its own routine
// while the panel is open; the new game's resets of both tabs. Stars and pictures follow the flags,
// the texts and bars the current values against the next tier.
#include <array>
#include <cstddef>
#include <string>

#include "achievements/Achievements.h"
#include "platform/NumberText.h"
#include "platform/SceneHelpers.h"
#include "progression/RareAnimals.h"
#include "simulation/ItemManager.h"
#include "simulation/NumberConverter.h"
#include "simulation/Stats.h"
#include "simulation/Visitors.h"

using platform::NumberText;
using platform::Show;
using platform::Write;

namespace {

// How a goals row writes its value: as is, with thousands separators, in the short money form
// with or without "$ " before it, or not at all (the target text alone).
enum class Form { Plain, Grouped, Money, Short, None };

struct GoalsRow {
    Form low, high;  // the form below tier state `switchAt`, and from it on
    int switchAt;
    std::array<const char*, 7> targets;  // for tier states 0 to 6
};

// The goals tab's rows in their order on the tab (0 species owned ... 12 fossils spent). The target
// texts are display texts of their own, shown exactly so.
const std::array<GoalsRow, 13> kGoalsRows = {{
    {Form::Plain, Form::Plain, 7, {" / 5", " / 10", " / 15", " / 20", " / 25", " / 30", " / 35"}},
    {Form::Plain, Form::Plain, 7, {" / 100", " / 250", " / 1,000", " / 2,500", " / 5,000", " / 10,000", " / 25,000"}},
    {Form::Money, Form::Money, 7,
     {" / $ 1.000 Mil", " / $ 1.000 Bil", " / $ 1.000 Tri", " / $ 1.000 q", " / $ 1.000 Q", " / $ 1.000 s",
      " / $ 1.000 S"}},
    {Form::Plain, Form::Plain, 7, {" / 3", " / 10", " / 25", " / 50", " / 100", " / 250", " / 500"}},
    {Form::Plain, Form::Grouped, 3, {" / 50", " / 200", " / 500", " / 1,000", " / 2,000", " / 5,000", " / 10,000"}},
    {Form::Plain, Form::Plain, 7, {" / 3", " / 10", " / 25", " / 50", " / 75", " / 100", " / 200"}},
    {Form::Grouped, Form::Short, 4,
     {" / 10,000", " / 50,000", " / 250,000", " / 1.00 Mil", " / 2.5 Million", " / 10 Million", " / 100 Million"}},
    {Form::None, Form::None, 7, {"6 Hours", "1 Day", "3 Days", "1 Week", "2 Weeks", "1 Month", "3 Months"}},
    {Form::Grouped, Form::Short, 4,
     {" / 1,000", " / 50,000", " / 250,000", " / 1 Million", " / 2 Million", " / 5 Million", " / 10 Million"}},
    {Form::Plain, Form::Plain, 7, {"", " / 2", " / 3", " / 5", " / 10", " / 20", " / 50"}},
    {Form::Short, Form::Money, 1,
     {" / $ 1000", " / $ 50,000", " / $ 1.000 Mil", " / $ 100.000 Mil", " / $ 10.000 Bil", " / $ 1.000 Tri",
      " / $ 200.000 Tri"}},
    {Form::Plain, Form::Plain, 7, {" / 1", " / 2", " / 3", " / 5", " / 7", " / 10", " / 13"}},
    {Form::Plain, Form::Grouped, 4, {" / 50", " / 200", " / 500", " / 1000", " / 2500", " / 10000", " / 25000"}},
}};

constexpr int kZoosSoldRow = 9;

// The value in a row's form; every source is a whole count or a single-precision value, both exact
// as a double.
std::string ValueText(Form form, double value) {
    switch (form) {
        case Form::Plain: return std::to_string(static_cast<long long>(value));
        case Form::Grouped: return NumberText::Format(value, "#,###0");
        case Form::Money: return "$ " + NumberConverter::instance->GetNumberIntoString(static_cast<float>(value), false, false);
        case Form::Short: return NumberConverter::instance->GetNumberIntoString(static_cast<float>(value), false, false);
        case Form::None: return "";
    }
    return "";
}

// The family whose goals-tab row is `row`.
int FamilyOfRow(int row) {
    for (int f = 0; f < Achievements::kFamilyCount; ++f)
        if (Achievements::FamilyGoalsRow(f) == row) return f;
    return 0;
}

template <class List>
auto At(List& list, int k) -> decltype(list[0]) {
    return list.at(static_cast<std::size_t>(k));
}

void SetBar(platform::Slider* bar, float value) {
    if (bar) bar->SetValue(value);
}

void SetSprite(platform::Image* image, const std::string& sprite) {
    if (image) image->sprite = sprite;
}

}  // namespace

// ---- Starting and stopping the refreshers --------------------------------------------------------

void Achievements::AchievementsMethod3Start() {
    StopRoutine("AchievementsMethod3");
    StartRoutine("AchievementsMethod3");
}

void Achievements::AchievementsMethod2Start() {
    StopRoutine("AchievementsMethod2");
    StartRoutine("AchievementsMethod2");
}

void Achievements::AchievementUIUpdateStart() {
    StopRoutine("AchievementUIUpdate");
    StartRoutine("AchievementUIUpdate");
}

void Achievements::AchievementsMethod2Stop() { StopRoutine("AchievementsMethod2"); }

void Achievements::AchievementsMethod3Stop() { StopRoutine("AchievementsMethod3"); }

void Achievements::AchievementUIUpdateStop() { StopRoutine("AchievementUIUpdate"); }

// ---- The goals tab -------------------------------------------------------------------------------

platform::Routine Achievements::AchievementsMethod3() {
    for (;;) {
        for (int row = 0; row < kFamilyCount; ++row) GoalsRowUpdate(row);
        co_await achievementRefreshTime2;
    }
}

double Achievements::GoalsRowValue(int row) {
    switch (row) {
        case 0: return Stats::speciesOwned;
        case 1: return Stats::upgradesPurchased;
        case 2:
            stats->TotalZooValueCalc();
            return Stats::totalZooValue;
        case 3: return Stats::boostCount;
        case 4: return Stats::improvementsPurchased;
        case 5: return Stats::tradeCount;
        case 6:
            totalAnimalsBorn = OwnedSpeciesTotal(&ItemManager::animalsBorn, stats->accumulatedAnimalsBorn);
            return totalAnimalsBorn;
        case 7: return zooAgeMinutes;  // as the checker last wrote it
        case 8:
            totalAnimalsSold = OwnedSpeciesTotal(&ItemManager::animalsSold, stats->accumulatedAnimalsSold);
            return totalAnimalsSold;
        case 9: return Stats::zoosSold;
        case 10: return Visitors::incomePerSec;
        case 11: return rareAnimals->rareAnimalsOwned;
        default: return rareAnimals->totalFossilsSpent;
    }
}

void Achievements::GoalsRowUpdate(int row) {
    const int family = FamilyOfRow(row);
    int s = 0;
    for (int t = kTiers; t >= 1 && s == 0; --t)
        if (FamilyAchievementFlag(family, t - 1)) s = t;
    const double value = GoalsRowValue(row);
    for (int k = 0; k < s; ++k) SetSprite(At(starGoals, kTiers * row + k), starBright);
    platform::Text* text = At(goalText, row);
    platform::Slider* bar = At(progressBarGoal, row);
    if (s == kTiers) {
        Write(text, "Completed");
        SetBar(bar, 1.0f);
    } else if (row == kZoosSoldRow && s == 0) {
        Write(text, "0 / 1");
        SetBar(bar, 0.0f);
    } else {
        const GoalsRow& r = kGoalsRows[static_cast<std::size_t>(row)];
        const std::size_t state = static_cast<std::size_t>(s);
        Write(text, ValueText(s < r.switchAt ? r.low : r.high, value) + r.targets[state]);
        SetBar(bar, static_cast<float>(value) / FamilyAchievementThreshold(family, s));
    }
    SetSprite(At(goalImage, row), s >= 1 ? SlotSprite(FamilyAchievementSlot(family, s - 1)) : unknownAchievementSprite);
}

// ---- The animals tab -----------------------------------------------------------------------------

platform::Routine Achievements::AchievementsMethod2() {
    for (i = 1; i < stats->animalsUnlockedOnce && i < kSpeciesCount; ++i) Show(animalPanel, i, true);
    for (;;) {
        // Species 0 always; the others only up to the first never unlocked.
        for (i = 0; i < kSpeciesCount && i < static_cast<int>(animal.size()) && (i == 0 || i < stats->animalsUnlockedOnce);
             ++i)
            SpeciesRowUpdate(i);
        co_await achievementRefreshTime2;
    }
}

void Achievements::SpeciesRowUpdate(int k) {
    static constexpr std::array<const char*, 3> kTargets = {" / 100", " / 1,000", " / 10,000"};
    static constexpr std::array<float, 3> kThresholds = {100.0f, 1000.0f, 10000.0f};
    int s = 0;
    for (int t = 3; t >= 1 && s == 0; --t)
        if (SpeciesAchievementFlag(k, t - 1)) s = t;
    for (int t = 0; t < s; ++t) SetSprite(At(star, 3 * k + t), starBright);
    platform::Text* text = At(animalText, k);
    platform::Slider* bar = At(progressBarAnimal, k);
    SetSprite(At(animalImage, k), s >= 1 ? SlotSprite(SpeciesAchievementSlot(k, s - 1)) : unknownAchievementSprite);
    if (s == 3) {
        Write(text, "Complete");
        SetBar(bar, 1.0f);
        return;
    }
    const int c = animal[static_cast<std::size_t>(k)]->count;
    const std::size_t state = static_cast<std::size_t>(s);
    Write(text, NumberText::Format(c, "#,###0") + kTargets[state]);
    const float progress = static_cast<float>(c) / kThresholds[state];
    SetBar(bar, progress);
    if (progress < 1.0f) percentProgress = progress;
}

// ---- The counters --------------------------------------------------------------------------------

platform::Routine Achievements::AchievementUIUpdate() {
    for (;;) {
        CountersUpdate();
        co_await achievementRefreshTime3;
    }
}

void Achievements::CountersUpdate() {
    // From 280 achievements on the next tier stays where it was.
    if (achievementCount < 280) achievementNextTier = (achievementCount / 10 + 1) * 10;
    Write(achievementCountDisplay, "Total Achievements: " + std::to_string(achievementCount));
    Write(achievementNextRewardDisplay, "Next Reward at " + std::to_string(achievementNextTier) + " Achievements");
    // The waiting rewards, the reward button and its caption.
    RewardCountUpdate();
    if (progressBarTotalAchievements)
        progressBarTotalAchievements->SetValue(1.0f - static_cast<float>(achievementNextTier - achievementCount) / 10.0f);
}

// ---- The new game's resets -----------------------------------------------------------------------

void Achievements::ResetGoalAchievements() {
    for (platform::Image* s : starGoals) SetSprite(s, starDark);
    for (platform::Image* g : goalImage) SetSprite(g, unknownAchievementSprite);
    for (int k = 0; k < kSpecialCount; ++k) {
        SetSprite(At(mysteryAchievementImage, k), unknownAchievementSprite);
        Show(At(mysteryAchievementDescription, k), false);
        Show(At(mysteryAchievementTitle, k), false);
    }
}

void Achievements::ResetAchievementPanels() {
    for (int k = 1; k < kSpeciesCount; ++k) Show(animalPanel, k, false);
    for (platform::Image* s : star) SetSprite(s, starDark);
}
