// Cthulhu's panel: opening and closing it, the level-up, the gem claim and the gem timer.
#include "platform/DateTime.h"
#include "platform/Random.h"
#include "platform/SceneHelpers.h"
#include "simulation/Counters.h"
#include "simulation/ItemManager.h"
#include "simulation/Money.h"
#include "simulation/NumberConverter.h"
#include "simulation/Stats.h"

using platform::DateTime;
using platform::Interactable;
using platform::Show;
using platform::Write;

namespace {

constexpr int kLastLevel = 11;
constexpr const char* kGemTimer = "CthulhuGemUpdate";

std::string WeightText(float grams) { return NumberConverter::instance->GetNumberIntoString(grams, true, false); }

// The same test as for the orange icon, plus the level limit. At level 10 it needs a weight of
// 5e24 and nine sold zoos; at level 11 it refuses whatever the weight.
bool CanLevelUp() {
    return Stats::weight >= Stats::weightMax && Stats::zoosSold >= Stats::cthulhuZoosSoldRequirement &&
           Stats::level <= 10;
}

// The shown picture grows with the level.
void ScalePicture(Stats& s) {
    const int n = s.cthulhuImageNumber;
    if (n < 0 || n >= static_cast<int>(s.cthulhuTransform.size()) || !s.cthulhuTransform[n]) return;
    // The factor is 1.1 at level 1 and 2.1 at level 11.
    const float scale = 1.0f + 0.1f * static_cast<float>(Stats::level);
    s.cthulhuTransform[static_cast<std::size_t>(n)]->localScale = {scale, scale, 1.0f};
}

void WriteWeight(Stats& s) {
    if (s.weightSlider) s.weightSlider->SetValue(Stats::weight / Stats::weightMax);
    Write(s.weightDisplay, WeightText(Stats::weight) + " / " + WeightText(Stats::weightMax));
}

void WriteGemsAvailable(Stats& s) { Write(s.cthulhuGemsAvailableText, " x " + std::to_string(s.cthulhuGemsAvailable)); }

void ShowMoreZoosNotice(Stats& s) { Show(s.moreZoosSoldRequiredObject, Stats::zoosSold < Stats::cthulhuZoosSoldRequirement); }

}  // namespace

void Stats::CthulhuUIUpdate() {
    cthulhuPanelOpen = true;
    cthulhuImageNumber = platform::Random::Range(0, 3);
    for (int k = 0; k < static_cast<int>(cthulhuImageObject.size()); ++k)
        Show(cthulhuImageObject[static_cast<std::size_t>(k)], k == cthulhuImageNumber);
    CthulhuLevelSettings();
    ScalePicture(*this);
    // Seconds between timer steps while the panel is open. A wait already begun can still last up
    // to five, which is why the timer is restarted at the end.
    cthulhuUpdateSpeed = 1;
    Show(cthulhuPanel, true);
    Show(bottomPanel, false);
    WriteWeight(*this);
    WriteGemsAvailable(*this);
    Interactable(CthulhuLevelUpButton, CanLevelUp());
    Interactable(CthulhuGemClaimButton, cthulhuGemsAvailable > 0);
    if (level == 10) Write(cthulhuLevelUpText, "CONQUER");
    ShowMoreZoosNotice(*this);
    if (level <= 10) {
        Write(zoosSoldRequiredToUpgrade, "Zoos Sold Required To Upgrade: " + std::to_string(cthulhuZoosSoldRequirement));
        // Index of the last row CthulhuLevelSettings enables: level 3 gives 11. An empty name
        // keeps the previous bestAnimalString.
        const int best = 4 * level - 1;
        if (best >= 0 && best < static_cast<int>(animal.size()) && !animal[static_cast<std::size_t>(best)]->animalName.empty())
            bestAnimalString = animal[static_cast<std::size_t>(best)]->animalName;
        Write(bestAnimalText, "Best Animal Cthulhu Can Consume: " + bestAnimalString);
    } else {
        Write(zoosSoldRequiredToUpgrade, "Zoos Sold Required To Upgrade: Max");
        Write(bestAnimalText, "Best Animal Cthulhu Can Consume: EVERYTHING");
    }
    CthulhuGemUpdateStart();
}

// The timer keeps running, so gems go on collecting; the slower pace starts with the next wait.
void Stats::CthulhuPanelClose() {
    cthulhuPanelOpen = false;
    Show(cthulhuPanel, false);
    Show(bottomPanel, true);
    cthulhuUpdateSpeed = 5;
}

// Does not test CanLevelUp before raising the level; the button's interactable state is the guard.
// The weight is not spent, so with enough of it the next level can be open at once.
void Stats::CthulhuLevelUp() {
    level += 1;
    CthulhuLevelSettings();
    Interactable(CthulhuLevelUpButton, CanLevelUp());
    ScalePicture(*this);
    // The next gem comes one new interval earlier; the start moves with the end, so that a
    // restore (end = start + interval) keeps the earlier gem.
    gemTimeEnd = gemTimeEnd.AddSeconds(-gemProductionRate);
    gemTimeStart = gemTimeEnd.AddSeconds(-gemProductionRate);
    WeightUpdateSummary();
    WriteWeight(*this);
    if (sacrificeToggleOn) SacrificeToggleOnLoad();
    // cthulhuBottomButtonColorChange can only turn the icon orange, so black is set first and
    // orange returns only if the new level's conditions are met too.
    Show(cthulhuBottomIconOrange, false);
    Show(cthulhuBottomIconBlack, true);
    cthulhuBottomButtonColorChange();
    if (level == kLastLevel) {
        if (gameEndPanel) {
            gameEndPanel->SetActive(true);
            gameEndPanel->SetAsLastSibling();
        }
        beatGame = true;
        Show(weightSummarySliderObject, false);
        Show(sacrificeToggleObject, false);
        // Nothing is left to sacrifice for: the sell buttons sell again.
        if (sacrificeToggleOn) SacrificeToggle();
    }
    ShowMoreZoosNotice(*this);
}

void Stats::CthulhuGemClaim() {
    // Tested before the count is cleared. At the cap gemTimeEnd may have long passed, and without
    // a new interval the next step would grant a gem at once. Below the cap the running interval
    // keeps its progress.
    if (cthulhuGemsAvailable >= cthulhuGemsMax) {
        gemTimeStart = DateTime::Now();
        gemTimeEnd = DateTime::Now().AddSeconds(gemProductionRate);
    }
    AddSaturating(Money::science, cthulhuGemsAvailable);
    if (money) money->GemUpdate();
    cthulhuGemsAvailable = 0;
    Interactable(CthulhuGemClaimButton, false);
    WriteGemsAvailable(*this);
}

// ---------------------------------------------------------------------------------------------
// Gem timer

void Stats::CthulhuGemStep() {
    const DateTime now = DateTime::Now();
    timeUntilNextGem = gemTimeEnd - now;
    const double left = timeUntilNextGem.TotalSeconds();
    // Share of the interval elapsed: 21600 s left of 86400 gives 0.75. gemProductionRate must be
    // nonzero, so the level settings have to precede the timer.
    if (gemSlider) gemSlider->SetValue(1.0f - static_cast<float>(left) / static_cast<float>(gemProductionRate));
    if (timeUntilNextGem.Ticks() > 0) Write(gemTimeLeftText, timeUntilNextGem.ToTimeOfDayString());
    if (cthulhuGemsAvailable > cthulhuGemsMax) cthulhuGemsAvailable = cthulhuGemsMax;
    Interactable(CthulhuGemClaimButton, cthulhuGemsAvailable > 0);
    if (gemTimeEnd >= now) return;
    if (cthulhuGemsAvailable < cthulhuGemsMax) {
        cthulhuGemsAvailable += 1;
        // The new interval starts now, not at the old end, so time beyond one interval earns
        // nothing and a step adds at most one gem.
        gemTimeStart = now;
        gemTimeEnd = now.AddSeconds(gemProductionRate);
        timeUntilNextGem = gemTimeEnd - now;
        if (gemSlider) gemSlider->SetValue(0.0f);
        Interactable(CthulhuGemClaimButton, true);
        WriteGemsAvailable(*this);
    } else {
        Write(gemTimeLeftText, "Max Gem Capacity");
    }
}

platform::Routine Stats::CthulhuGemUpdate() {
    for (;;) {
        CthulhuGemStep();
        co_await platform::Wait(static_cast<float>(cthulhuUpdateSpeed));
    }
}

void Stats::CthulhuGemUpdateStart() {
    // Makes a repeated start a restart with a fresh first step, not a second loop counting
    // alongside.
    StopRoutine(kGemTimer);
    StartRoutine(kGemTimer);
}

void Stats::CthulhuGemUpdateStop() { StopRoutine(kGemTimer); }
