/*
 * Turns the number of species owned into a visitor count, that count into income per second, and
 * the income into cash. VisitorUIUpdate computes and shows both figures. AutoTick only pays out
 * what incomePerSec last held, so a changed bonus earns nothing until VisitorUIUpdate runs again.
 * That method reads rareAnimals unchecked, so it must be set before the first call.
 */
#include "simulation/Visitors.h"

#include <math.h>

#include <cmath>

#include "platform/NumberText.h"
#include "progression/RareAnimals.h"
#include "simulation/Money.h"
#include "simulation/NumberConverter.h"
#include "simulation/OpenZoo.h"
#include "simulation/Stats.h"

using platform::NumberText;

Visitors::Visitors() {
    RegisterRoutine("AutoTick", [this] { return AutoTick(); });
}

std::string Visitors::VisitorCountText(float v) {
    struct Step {
        float threshold;
        const char* text;
    };
    static constexpr Step kSteps[] = {
        {1e33f, " D"}, {1e30f, " N"}, {1e27f, " O"}, {1e24f, " S"},   {1e21f, " s"},
        {1e18f, " Q"}, {1e15f, " q"}, {1e12f, " Tri"}, {1e9f, " Bil"}, {1e6f, " Mil"},
    };
    // Largest threshold first, since the first match wins: 2,500,000 passes down to 1e6 and gives
    // 2.500 Mil.
    for (const Step& s : kSteps)
        if (v >= s.threshold) return NumberText::Format(v / s.threshold, "f3") + s.text;
    return NumberText::Format(v, "#,###0");
}

void Visitors::VisitorUIUpdate() {
    const float species = static_cast<float>(Stats::speciesOwned);
    visitors = std::nearbyint((powf(species, 2.53f) + visitorsBonus) * visitorsBoost * visitorsMultiplyBonus);
    if (VisitorsDisplay) VisitorsDisplay->text = VisitorCountText(visitors);
    visitorIncomeTotal = (visitorIncome + visitorIncomeBonus) * visitorIncomeMultiplier * rareAnimals->currentBenefit[12];
    incomePerSec = visitors * visitorIncomeTotal;
    if (VisitorsDisplay2)
        VisitorsDisplay2->text = "$" + NumberConverter::instance->GetNumberIntoString(incomePerSec, false, false) + " /sec";
}

void Visitors::VisitorRestart() { StartRoutineOnce("AutoTick"); }

platform::Routine Visitors::AutoTick() {
    for (;;) {
        Automph();
        co_await visitorIncomeRefresh;
    }
}

void Visitors::Automph() {
    if (!OpenZoo::zooIsOpen) return;
    // A tenth of a second's income, to match the 0.1 s wait in AutoTick; change both together.
    const float tenth = incomePerSec / 10.0f;
    Money::cash += tenth;
    Stats::visitorsTotalIncome += tenth;
}
