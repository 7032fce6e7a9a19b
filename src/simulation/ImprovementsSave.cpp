#include "simulation/ImprovementsSave.h"

#include <cstdint>
#include <string>

#include "persistence/PlayerData.h"
#include "persistence/SaveLoad.h"
#include "persistence/SaveValues.h"
#include "platform/NumberText.h"
#include "platform/SceneHelpers.h"
#include "simulation/Build.h"
#include "simulation/ImprovementTable.h"
#include "simulation/NumberConverter.h"
#include "simulation/OpenZoo.h"
#include "simulation/Stats.h"

using persistence::Checked;
using platform::NumberText;
using platform::Show;
using platform::Write;

// The improvement members, in stored order: cost, benefit and count of improvements 0 to 22.
#define IMPROVEMENTS(X)                                                                                   \
    X(0, bathroom) X(1, drinks) X(2, burger) X(3, bugExhibit) X(4, safari) X(5, improvement4)             \
    X(6, reptileExhibit) X(7, improvement6) X(8, improvement7) X(9, birdExhibit) X(10, improvement9)      \
    X(11, improvement10) X(12, reptileExhibit2) X(13, improvement12) X(14, improvement13) X(15, aquarium) \
    X(16, improvement15) X(17, improvement16) X(18, exhibit6) X(19, improvement18) X(20, exhibit7)        \
    X(21, improvement20) X(22, exhibit8)

namespace {

// The benefit text of the 23 improvements at a new game and a zoo sale, in improvement order:
// prefix, the number's format (none: the prefix alone), suffix, and whether a new game shows the
// scene's rounded benefit instead of the benefit.
struct ImprovementStart {
    const char* prefix;
    const char* format;
    const char* suffix;
    bool newGameShowsPretty;
};

constexpr ImprovementStart kImprovementStart[23] = {
    {"Total: +  ", "f0", " Visitors", false},             // bathroom
    {"Total: + $ ", "f2", " / Visitor", false},           // drinks
    {"Total: +  ", "f0", " Visitors", false},             // burger
    {"Total: + ", "f0", " %", true},                      // bugExhibit
    {"Total: + $ ", "f2", " / Visitor", false},           // safari
    {"Total: + ", "f0", " %", false},                     // improvement4
    {"Total: 0 %", "", "", false},                        // reptileExhibit
    {"Total: + $ ", "f2", " / Visitor", false},           // improvement6
    {"Total: + ", "f0", " %", false},                     // improvement7
    {"Total: 0 %", "", "", false},                        // birdExhibit
    {"Total: + $ ", "f2", " / Visitor", false},           // improvement9
    {"Total: + ", "f0", " %", false},                     // improvement10
    {"Total: 0 %", "", "", false},                        // reptileExhibit2
    {"Total: + $ ", "f2", " / Visitor", false},           // improvement12
    {"Total: + ", "f0", " %", false},                     // improvement13
    {"Total: 0 %", "", "", false},                        // aquarium
    {"Total: + $ ", "f2", " / Visitor", false},           // improvement15
    {"Total: + ", "f0", " %", false},                     // improvement16
    {"Total: 0 %", "", "", false},                        // exhibit6
    {"Total: + % ", "f2", " Income Per Visitor", false},  // improvement18
    {"Total: 0 %", "", "", false},                        // exhibit7
    {"Total: + % ", "f2", " Income Per Visitor", false},  // improvement20
    {"Total: 0 %", "", "", false},                        // exhibit8
};

// exhibit7 opens at a tenth of its base cost, until the improvements panel's price refresh.
constexpr int kExhibit7 = 20;
constexpr float kExhibit7OpeningCost = 5e17f;

// Improvement k's benefit text showing `value`.
std::string BenefitText(int k, float value) {
    const ImprovementStart& start = kImprovementStart[k];
    const std::string number = *start.format ? NumberText::Format(value, start.format) : std::string();
    return start.prefix + number + start.suffix;
}

// No different improvements bought; the 23 improvements at their opening cost and base cost, no
// count and no benefit; the rows of improvements 1 to 22 hidden; the cost and level texts.
void ImprovementsToStart(SaveLoad& s) {
    Stats::improvementsDifferentPurchased = 0;
    for (int k = 0; k < 23; ++k) {
        Build* b = s.improvement[k];
        if (!b) continue;
        b->baseCost = kImprovements[static_cast<std::size_t>(k)].baseCost;
        b->cost = k == kExhibit7 ? kExhibit7OpeningCost : b->baseCost;
        b->benefit = 0.0f;
        b->count = 0;
    }
    for (platform::ScreenObject* o : s.improvementObject) Show(o, false);
    NumberConverter* nc = NumberConverter::Instance();
    for (Build* b : s.improvement) {
        if (!b) continue;
        if (b->costDisplay && nc) b->costDisplay->text = "$ " + nc->GetNumberIntoString(b->cost, false, false);
        Write(b->levelDisplay, "0");
    }
}

}  // namespace

namespace ImprovementsSave {

// ---------------------------------------------------------------------------------------------
// Save copy

void CopyTo(persistence::PlayerData& d, const SaveLoad& s) {
    if (!OpenZoo::zooIsOpen) return;
#define X(n, prefix)                    \
    if (Build* b = s.improvement[n]) {  \
        d.prefix##Cost = b->cost;       \
        d.prefix##Benefit = b->benefit; \
        d.prefix##Count = b->count;     \
    }
    IMPROVEMENTS(X)
#undef X
}

void CopyDifferentBought(persistence::PlayerData& d) {
    if (OpenZoo::zooIsOpen) d.improvementsDifferentPurchased = Stats::improvementsDifferentPurchased;
}

// ---------------------------------------------------------------------------------------------
// Load

void Load(const persistence::PlayerData& R, SaveLoad& s) {
    if (!OpenZoo::zooIsOpen) return;
    Stats::improvementsDifferentPurchased =
        Checked("improvementsDifferentPurchased", R.improvementsDifferentPurchased, 0, 23);
#define X(n, prefix)                                                        \
    if (Build* b = s.improvement[n]) {                                      \
        b->cost = R.prefix##Cost;                                           \
        b->benefit = R.prefix##Benefit;                                     \
        b->count = Checked(#prefix "Count", R.prefix##Count, 0, INT32_MAX); \
    }
    IMPROVEMENTS(X)
#undef X
    for (int k = 0; k < 22; ++k)
        if (s.improvement[k] && s.improvement[k]->count > 0) Show(s.improvementObject[k], true);
}

// ---------------------------------------------------------------------------------------------
// New game

void NewGame(SaveLoad& s) {
    ImprovementsToStart(s);
    for (int k = 0; k < 23; ++k) {
        Build* b = s.improvement[k];
        if (!b || !b->benefitDisplay) continue;
        const float shown = kImprovementStart[k].newGameShowsPretty ? b->benefitPretty : b->benefit;
        b->benefitDisplay->text = BenefitText(k, shown);
    }
}

// ---------------------------------------------------------------------------------------------
// Zoo sale

void Sale(SaveLoad& s) {
    ImprovementsToStart(s);
    for (int k = 0; k < 23; ++k) {
        Build* b = s.improvement[k];
        if (b) Write(b->benefitDisplay, BenefitText(k, 0.0f));
    }
}

}  // namespace ImprovementsSave
