#include "simulation/ImprovementsSave.h"

#include <cstdint>
#include <string>

#include "persistence/PlayerData.h"
#include "persistence/SaveLoad.h"
#include "persistence/SaveValues.h"
#include "platform/NumberText.h"
#include "platform/SceneHelpers.h"
#include "simulation/Build.h"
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

// Opening values of the 23 improvements, in improvement order: cost and base cost (equal but for
// exhibit7, which costs a tenth of its base cost until the improvements panel's price refresh),
// and the benefit text: prefix, the number's format (none: the prefix alone), suffix, and whether
// a new game shows the scene's rounded benefit instead of the benefit.
struct ImprovementStart {
    float cost;
    float baseCost;
    const char* prefix;
    const char* format;
    const char* suffix;
    bool newGameShowsPretty;
};

constexpr ImprovementStart kImprovementStart[23] = {
    {50.0f, 50.0f, "Total: +  ", "f0", " Visitors", false},                  // bathroom
    {500.0f, 500.0f, "Total: + $ ", "f2", " / Visitor", false},              // drinks
    {2000.0f, 2000.0f, "Total: +  ", "f0", " Visitors", false},              // burger
    {10000.0f, 10000.0f, "Total: + ", "f0", " %", true},                     // bugExhibit
    {50000.0f, 50000.0f, "Total: + $ ", "f2", " / Visitor", false},          // safari
    {200000.0f, 200000.0f, "Total: + ", "f0", " %", false},                  // improvement4
    {1e6f, 1e6f, "Total: 0 %", "", "", false},                               // reptileExhibit
    {5e6f, 5e6f, "Total: + $ ", "f2", " / Visitor", false},                  // improvement6
    {2.5e7f, 2.5e7f, "Total: + ", "f0", " %", false},                        // improvement7
    {1.25e8f, 1.25e8f, "Total: 0 %", "", "", false},                         // birdExhibit
    {1e9f, 1e9f, "Total: + $ ", "f2", " / Visitor", false},                  // improvement9
    {5e9f, 5e9f, "Total: + ", "f0", " %", false},                            // improvement10
    {2.5e10f, 2.5e10f, "Total: 0 %", "", "", false},                         // reptileExhibit2
    {2e11f, 2e11f, "Total: + $ ", "f2", " / Visitor", false},                // improvement12
    {1.5e12f, 1.5e12f, "Total: + ", "f0", " %", false},                      // improvement13
    {1e13f, 1e13f, "Total: 0 %", "", "", false},                             // aquarium
    {5e13f, 5e13f, "Total: + $ ", "f2", " / Visitor", false},                // improvement15
    {3e14f, 3e14f, "Total: + ", "f0", " %", false},                          // improvement16
    {2e15f, 2e15f, "Total: 0 %", "", "", false},                             // exhibit6
    {5e16f, 5e16f, "Total: + % ", "f2", " Income Per Visitor", false},       // improvement18
    {5e17f, 5e18f, "Total: 0 %", "", "", false},                             // exhibit7
    {1e20f, 1e20f, "Total: + % ", "f2", " Income Per Visitor", false},       // improvement20
    {1e22f, 1e22f, "Total: 0 %", "", "", false},                             // exhibit8
};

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
        b->cost = kImprovementStart[k].cost;
        b->baseCost = kImprovementStart[k].baseCost;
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
