/*
 * Saves and restores the open-zoo flag, the welcome flag and six visitor inputs, and works out the
 * visitor results from them. The visitors, the income per visitor and the income a second are not
 * saved; they are recomputed from the inputs, the species owned and a rare-animal benefit. On a
 * load, the flags and multipliers therefore have to be in place before LoadVisitors, as do the
 * species count and the benefits. A new game and a sale share the same starting values and differ
 * in the text around the income.
 */
#include "simulation/OpenZooSave.h"

#include <cmath>

#include "persistence/PlayerData.h"
#include "persistence/SaveLoad.h"
#include "platform/NumberText.h"
#include "platform/SceneHelpers.h"
#include "progression/RareAnimals.h"
#include "simulation/OpenZoo.h"
#include "simulation/Stats.h"
#include "simulation/Visitors.h"

using platform::NumberText;
using platform::Show;
using platform::Write;

namespace {

// The visitor values of a fresh zoo (the visitors themselves are computed after).
void VisitorValuesToStart() {
    // Values that are added to something may start at 0, but the boost and the multipliers are
    // factors and must start at 1, or the results would be 0.
    Visitors::visitorIncome = 0.2f;
    Visitors::visitorsBonus = 1.0f;
    Visitors::visitorsBoost = 1.0f;
    Visitors::visitorIncomeBonus = 0.0f;
    Visitors::visitorsMultiplyBonus = 1.0f;
    Visitors::visitorIncomeMultiplier = 1.0f;
}

// Visitors, income per visitor and income a second from the visitor values as they stand, and
// the two visitor texts, the income between `incomeOpen` and `incomeClose`.
void VisitorsWithTexts(SaveLoad& s, const char* incomeOpen, const char* incomeClose) {
    // With one species and the starting values, 1^2.53 + 1 gives 2 visitors; with two species,
    // 2^2.53 is about 5.78, plus 1 and rounded gives 7.
    const float owned = static_cast<float>(Stats::speciesOwned);
    Visitors::visitors = std::nearbyint((powf(owned, 2.53f) + Visitors::visitorsBonus) * Visitors::visitorsBoost *
                                        Visitors::visitorsMultiplyBonus);
    // Reads s.rareAnimals without a null check, so it must be set even when there is no visitors
    // object. With the starting values and a benefit of 1, each visitor brings 0.2, and 2 visitors
    // bring 0.4 a second.
    Visitors::visitorIncomeTotal = (Visitors::visitorIncome + Visitors::visitorIncomeBonus) *
                                   Visitors::visitorIncomeMultiplier * s.rareAnimals->currentBenefit[12];
    Visitors::incomePerSec = Visitors::visitors * Visitors::visitorIncomeTotal;
    // Comes after the calculation so that the static results are current even with no texts to
    // write.
    if (!s.visitors) return;
    Write(s.visitors->VisitorsDisplay, NumberText::Format(Visitors::visitors, "#,###0"));
    Write(s.visitors->VisitorsDisplay2,
          incomeOpen + NumberText::Format(Visitors::incomePerSec, "#,###0.#0") + incomeClose);
}

// The texts a load and a new game write.
void VisitorsFromValues(SaveLoad& s) { VisitorsWithTexts(s, " ($ ", " /sec)"); }

}  // namespace

namespace OpenZooSave {

// ---------------------------------------------------------------------------------------------
// Save copy

void CopyWelcomeScreen(persistence::PlayerData& d) { d.welcomeScreenDone = OpenZoo::welcomeScreenDone; }

void CopyZooIsOpen(persistence::PlayerData& d) { d.zooIsOpen = OpenZoo::zooIsOpen; }

// Copies the inputs only; the totals are derived again on load.
void CopyVisitors(persistence::PlayerData& d) {
    d.visitorIncome = Visitors::visitorIncome;
    d.visitorsBoost = Visitors::visitorsBoost;
    d.visitorsBonus = Visitors::visitorsBonus;
    d.visitorIncomeBonus = Visitors::visitorIncomeBonus;
    d.visitorsMultiplyBonus = Visitors::visitorsMultiplyBonus;
    d.visitorIncomeMultiplier = Visitors::visitorIncomeMultiplier;
}

// ---------------------------------------------------------------------------------------------
// Load

void ClearIncome() { Visitors::visitorIncome = 0.0f; }

// LoadControls and LoadVisitors branch on zooIsOpen, so this has to run before them. The panel is
// only ever hidden here, not shown.
void LoadWelcome(const persistence::PlayerData& R, SaveLoad& s) {
    OpenZoo::zooIsOpen = R.zooIsOpen;
    OpenZoo::welcomeScreenDone = R.welcomeScreenDone;
    if (OpenZoo::welcomeScreenDone) Show(s.welcomeScreenPanel, false);
}

void LoadMultipliers(const persistence::PlayerData& R) {
    Visitors::visitorsMultiplyBonus = R.visitorsMultiplyBonus;
    // The multiplier is a factor of the income per visitor, so a stored 0 would wipe out all
    // income. Needed before LoadVisitors, which computes with it.
    Visitors::visitorIncomeMultiplier = R.visitorIncomeMultiplier == 0.0f ? 1.0f : R.visitorIncomeMultiplier;
}

// The two buttons are always set as opposites. For a closed zoo the visitor objects are left as
// they are, not hidden.
void LoadControls(SaveLoad& s) {
    if (!s.openZoo) return;
    const bool open = OpenZoo::zooIsOpen;
    Show(s.openZoo->improvementButton, !open);
    Show(s.openZoo->improvementButton2, open);
    if (!open) return;
    Show(s.openZoo->visitors, true);
    Show(s.openZoo->visitorDisplay, true);
}

void LoadVisitors(const persistence::PlayerData& R, SaveLoad& s) {
    // A closed zoo keeps its current visitor values and gets no recomputed totals or texts.
    if (!OpenZoo::zooIsOpen) return;
    // The restart goes first, so the saved values written below replace anything it sets in these
    // fields.
    if (s.visitors) s.visitors->VisitorRestart();
    Visitors::visitorIncome = R.visitorIncome;
    Visitors::visitorIncomeBonus = R.visitorIncomeBonus;
    Visitors::visitorsBonus = R.visitorsBonus;
    Visitors::visitorsBoost = R.visitorsBoost;
    VisitorsFromValues(s);
}

void RefreshVisitorTexts(SaveLoad& s) {
    if (s.visitors) s.visitors->VisitorUIUpdate();
}

// ---------------------------------------------------------------------------------------------
// New game

void NewGameWelcome() { OpenZoo::welcomeScreenDone = false; }

void NewGameWelcomePanel(SaveLoad& s) { Show(s.welcomeScreenPanel, true); }

// Uses the species count as it stands, so the count must already be 1 for the result to be the 2
// visitors of a fresh zoo.
void NewGameVisitors(SaveLoad& s) {
    VisitorValuesToStart();
    VisitorsFromValues(s);
}

void NewGameClosed(SaveLoad& s) {
    // The flag is cleared before the null check, so the zoo counts as closed even without its
    // controls.
    OpenZoo::zooIsOpen = false;
    if (!s.openZoo) return;
    Show(s.openZoo->improvementPanel, false);
    Show(s.openZoo->improvementButton, true);
    Show(s.openZoo->improvementButton2, false);
    Show(s.openZoo->visitors, false);
    Show(s.openZoo->visitorDisplay, false);
}

// ---------------------------------------------------------------------------------------------
// Zoo sale

void SaleVisitors(SaveLoad& s) {
    // Resets the same values as a new game but leaves the controls alone, and writes the income
    // without the opening bracket.
    VisitorValuesToStart();
    VisitorsWithTexts(s, " $ ", " /sec");
}

}  // namespace OpenZooSave
