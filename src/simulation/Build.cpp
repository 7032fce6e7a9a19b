/*
 * Sells the zoo's improvements: each buy operation passes its row of the improvement table to one
 * of three purchase paths. Repeatable improvements raise a visitor value, exhibits raise the sell
 * prices of five species, and one-time improvements set the visitor income multiplier. Each path
 * checks the cash, pays through PayForOne, applies its effect, settles the next cost, rewrites the
 * labels and finishes with AfterPurchase. PayForOne raises the count that the price formula and
 * the exhibit factor read, so it must come first. A separate routine keeps the buy button in step
 * with the cash.
 */
#include "simulation/Build.h"

#include <math.h>

#include <cmath>

#include "interface/Help.h"
#include "platform/NumberText.h"
#include "platform/SceneHelpers.h"
#include "platform/ScreenObject.h"
#include "progression/RareAnimals.h"
#include "simulation/Counters.h"
#include "simulation/ImprovementTable.h"
#include "simulation/ItemManager.h"
#include "simulation/Money.h"
#include "simulation/NumberConverter.h"
#include "simulation/Stats.h"
#include "simulation/UIUpdates.h"
#include "simulation/Visitors.h"

using platform::NumberText;
using platform::Write;

namespace {

// The index must not be negative, since the cast would turn -1 into a huge position. Callers that
// get it from Index() test it first.
const ImprovementRow& RowOf(int k) { return kImprovements[static_cast<std::size_t>(k)]; }

std::string BenefitText(const BenefitForm& form, float value) {
    // A form without a pattern uses the short number form of NumberConverter instead.
    const std::string number = form.pattern ? NumberText::Format(value, form.pattern)
                                            : NumberConverter::instance->GetNumberIntoString(value, false, false);
    return form.prefix + number + form.suffix;
}

// The visitor value a repeatable improvement raises.
float& VisitorValueOf(ImprovementEffect effect) {
    // Only PurchaseRepeatable asks for this reference, so the default case serves the remaining
    // repeatable effect and not exhibits or one-time improvements.
    switch (effect) {
        case ImprovementEffect::VisitorsBonus: return Visitors::visitorsBonus;
        case ImprovementEffect::IncomeBonus: return Visitors::visitorIncomeBonus;
        default: return Visitors::visitorsMultiplyBonus;
    }
}

}  // namespace

Build::Build() {
    // StartUpdate and StopUpdate find the routine by this exact name, so the three strings must
    // stay equal.
    RegisterRoutine("UIUpdate", [this] { return UIUpdate(); });
}

// A negative result means the name has no row in the table; callers test for it before using
// RowOf.
int Build::Index() const { return ImprovementIndex(upgradeName); }

// The labels from the values the new game or the load left.
void Build::Start() {
    Write(costDisplay, "$ " + NumberConverter::instance->GetNumberIntoString(cost, false, false));
    WriteCount();
    const int k = Index();
    if (k < 0) return;
    WriteBenefit(k, false);
    // This comes last because it replaces the price written at the top of the method.
    if (RowOf(k).effect == ImprovementEffect::OneTime && count > 0) Write(costDisplay, "Purchased");
}

float Build::PriceFormula() const {
    const int k = Index();
    const float growth = k < 0 ? 1.0f : RowOf(k).growth;
    const float discount = rareAnimals->currentBenefit[5];
    return std::nearbyint(baseCost * powf(growth, static_cast<float>(count)) * (1.0f - discount));
}

bool Build::BoughtOnce() const {
    const int k = Index();
    return k >= 0 && RowOf(k).effect == ImprovementEffect::OneTime && count > 0;
}

std::string Build::PriceText() const {
    if (BoughtOnce()) return "Purchased";
    return "$ " + NumberConverter::instance->GetNumberIntoString(cost, false, false);
}

// The button may still show an old state for up to half a second: a purchase checks the price
// against the cash itself.
bool Build::Affordable() const { return cost <= Money::cash; }

// Cash paid, the first purchase counted, one more bought; returns the price paid.
float Build::PayForOne() {
    // Copied because the callers overwrite cost with the next price and still need the amount paid
    // for the spending total.
    const float paid = cost;
    Money::cash -= paid;
    // Tested before count goes up, otherwise the first purchase would never be recognised as a new
    // improvement.
    if (count == 0) AddSaturating(Stats::improvementsDifferentPurchased, 1);
    AddSaturating(count, 1);
    return paid;
}

void Build::WriteBenefit(int k, bool afterPurchase) {
    const BenefitForm& form = afterPurchase ? RowOf(k).purchaseForm : RowOf(k).startForm;
    // A form with no prefix means the label is left as it is at this moment. The start and
    // purchase forms are separate, so one may write where the other does not.
    if (form.prefix) Write(benefitDisplay, BenefitText(form, benefit));
}

void Build::WriteCount() { Write(levelDisplay, std::to_string(count)); }

// What every purchase ends with: the purchase counted and the buttons of the visible rows refreshed.
void Build::AfterPurchase() {
    AddSaturating(Stats::improvementsPurchased, 1);
    uiUpdates->StartImprovementUIUpdateOnce();
}

// The benefit shown on the label and the visitor value that acts in the game grow by separate
// table amounts, step and amount. A null comment means the purchase triggers no help remark.
void Build::PurchaseRepeatable(int k, void (Help::*comment)()) {
    if (!Affordable()) return;
    const ImprovementRow& row = RowOf(k);
    const float paid = PayForOne();
    benefit += row.step;
    VisitorValueOf(row.effect) += row.amount;
    Stats::improvementMoneySpent += paid;
    // The count already includes this purchase, so the formula yields the price of the following
    // one.
    cost = PriceFormula();
    Write(costDisplay, PriceText());
    WriteBenefit(k, true);
    WriteCount();
    AfterPurchase();
    visitors->VisitorUIUpdate();
    if (comment) (help->*comment)();
    uiUpdates->BGZooImagesCheck();
}

// Each purchase raises the prices of the biome's five species by 10 %, compounded.
void Build::PurchaseExhibit(int k) {
    if (!Affordable()) return;
    const ImprovementRow& row = RowOf(k);
    const float paid = PayForOne();
    benefit += row.step;
    // The factor is rebuilt from the count instead of being multiplied onto the old one, so it
    // depends on the count alone: three purchases give 1.1 * 1.1 * 1.1 = 1.331.
    const float factor = powf(1.1f, static_cast<float>(count));
    for (int s = row.firstSpecies; s < row.firstSpecies + 5; ++s)
        animal[static_cast<std::size_t>(s)]->improvementSellPriceBonus = factor;
    Stats::improvementMoneySpent += paid;
    cost = PriceFormula();
    Write(costDisplay, PriceText());
    WriteBenefit(k, true);
    // Runs only after the new factor is stored in the rows, so the refreshed prices can include
    // it.
    for (int s = row.firstSpecies; s < row.firstSpecies + 5; ++s) animal[static_cast<std::size_t>(s)]->AnimalPriceUpdate();
    WriteCount();
    AfterPurchase();
    if (k == 3) help->BugExhibitCommentStart();
}

// The robot monkey and its chip are bought once, whatever the affordability routine shows.
void Build::PurchaseOnce(int k) {
    // The count test holds even if the button is still interactable, so a second press costs
    // nothing.
    if (!Affordable() || count != 0) return;
    const float paid = PayForOne();
    // Assigned, not added: buying the chip replaces the multiplier the robot monkey set.
    Visitors::visitorIncomeMultiplier = RowOf(k).amount;
    Stats::improvementMoneySpent += paid;
    // A fixed value takes the place of the formula, as there is no next purchase to price.
    cost = kBoughtOnceCost;
    Write(costDisplay, "Purchased");
    if (roboMonkeyCostButton) roboMonkeyCostButton->interactable = false;
    WriteCount();
    AfterPurchase();
    visitors->VisitorUIUpdate();
    if (k == kRobotMonkey) {
        help->RobotMonkeyStart();
        uiUpdates->BGZooImagesCheck();
    } else {
        help->MonkeyApocalypseEndStart();
    }
}

// The numbers are rows of kImprovements and do not match the numbers in the method names:
// improvement4 buys row 5. Moving a table row means changing its number here too.
void Build::PurchaseBathroom() { PurchaseRepeatable(0, &Help::BathroomCommentStart); }
void Build::PurchaseDrinks() { PurchaseRepeatable(1, nullptr); }
void Build::PurchaseBurger() { PurchaseRepeatable(2, &Help::BurgerCommentStart); }
void Build::PurchaseBugExhibit() { PurchaseExhibit(3); }
void Build::PurchaseSafari() { PurchaseRepeatable(4, nullptr); }
void Build::improvement4() { PurchaseRepeatable(5, nullptr); }
void Build::PurchaseReptileExhibit() { PurchaseExhibit(6); }
void Build::improvement6() { PurchaseRepeatable(7, nullptr); }
void Build::improvement7() { PurchaseRepeatable(8, nullptr); }
void Build::PurchaseBirdExhibit() { PurchaseExhibit(9); }
void Build::improvement9() { PurchaseRepeatable(10, nullptr); }
void Build::improvement10() { PurchaseRepeatable(11, nullptr); }
void Build::PurchaseReptileExhibit2() { PurchaseExhibit(12); }
void Build::improvement12() { PurchaseRepeatable(13, nullptr); }
void Build::improvement13() { PurchaseRepeatable(14, nullptr); }
void Build::PurchaseAquarium() { PurchaseExhibit(15); }
void Build::improvement15() { PurchaseRepeatable(16, nullptr); }
void Build::improvement16() { PurchaseRepeatable(17, nullptr); }
void Build::PurchaseExhibit6() { PurchaseExhibit(18); }
void Build::improvement18() { PurchaseOnce(kRobotMonkey); }
void Build::PurchaseExhibit7() { PurchaseExhibit(20); }
void Build::improvement20() { PurchaseOnce(kRobotMonkeyChip); }
void Build::PurchaseExhibit8() { PurchaseExhibit(22); }

// The first step runs as soon as the routine starts, then one follows each wait. The loop has no
// end of its own, so StopUpdate has to stop it.
platform::Routine Build::UIUpdate() {
    for (;;) {
        UpdateOnce();
        co_await improvementsRefreshTimer;
    }
}

void Build::StartUpdate() { StartRoutineOnce("UIUpdate"); }

void Build::StopUpdate() { StopRoutine("UIUpdate"); }

void Build::UpdateOnce() {
    // The same comparison as Affordable, so a price equal to the cash leaves the button on. A
    // missing object or button is skipped.
    if (platform::Button* button = gameObject ? gameObject->button() : nullptr) button->interactable = cost <= Money::cash;
}

// Called on a load during the apocalypse, when the second act is over: the story has reached its
// second part once the act is running or complete.
void Build::RoboMonkeySetup() {
    if (!help->roboMonkeyPart2 && !help->roboMonkeyPart2Complete) return;
    if (roboMonkeyCostButton) roboMonkeyCostButton->interactable = false;
    Write(costDisplay, "Purchased");
}
