// The three offers of the pick panel: the rolls that choose them, the panel, the reroll for gems
// and the purchase for fossils.
#include <string>
#include <vector>

#include "achievements/Achievements.h"
#include "interface/AudioUnit.h"
#include "interface/UIManager.h"
#include "platform/Analytics.h"
#include "platform/Log.h"
#include "platform/NumberText.h"
#include "platform/Random.h"
#include "platform/SceneHelpers.h"
#include "progression/Boosts.h"
#include "progression/RareAnimals.h"
#include "progression/Trader.h"
#include "simulation/Counters.h"
#include "simulation/IntSelect.h"
#include "simulation/Money.h"
#include "simulation/Stats.h"
#include "simulation/UIUpdates.h"

using platform::NumberText;
using platform::Show;
using platform::Write;

namespace {

constexpr int kSlots = 3;
// Rerolling stops once fewer than four of the thirteen offerable animals are left (the count
// includes the two every game owns).
constexpr int kRerollOwnedLimit = 12;

}  // namespace

// Animals 18 and 19 are never drawn as offers. Subtracting them from rareAnimalsOwned leaves the
// number of offerable animals owned.
int RareAnimals::OwnedFromStart() const { return (animalUnlockedBool[18] ? 1 : 0) + (animalUnlockedBool[19] ? 1 : 0); }

// A column is shown while more offerable animals are left than there are columns before it. With
// 13 owned, two of them from the start, 11 of 13 are taken: slots 0 and 1 pass (11 < 13, 11 < 12)
// and slot 2 does not (11 < 11).
bool RareAnimals::SlotShown(int slot) const {
    return rareAnimalsOwned - OwnedFromStart() < totalAvailableRareAnimals - slot;
}

// The first offers are fixed, not drawn: Unicorn, Mermaid and Shinigami.
void RareAnimals::RareAnimalsFirstRoll() { pickRareAnimalInt = {0, 1, 8}; }

// Collects the animals neither owned nor offered in an earlier column and picks one of them with
// equal chance; -1 means none is left.
int RareAnimals::DrawFor(int slot) const {
    std::vector<int> open;
    for (int k = 0; k < totalAvailableRareAnimals && k < kCount; ++k) {
        if (animalUnlockedBool[static_cast<std::size_t>(k)]) continue;
        bool offered = false;
        // Only the columns before this one are compared. The later ones still hold the previous
        // draw, so an animal from there may come up again.
        for (int s = 0; s < slot; ++s) offered = offered || pickRareAnimalInt[static_cast<std::size_t>(s)] == k;
        if (!offered) open.push_back(k);
    }
    if (open.empty()) return -1;
    return open[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(open.size())))];
}

// Columns are filled from left to right because DrawFor relies on the earlier ones already holding
// their new animals; that keeps the drawn offers distinct.
void RareAnimals::DrawOffers() {
    for (int slot = 0; slot < kSlots; ++slot) {
        tempBool = false;
        if (!SlotShown(slot)) continue;  // too few left to draw: the slot keeps its index
        const int k = DrawFor(slot);
        if (k < 0) continue;
        randomInt = k;
        pickRareAnimalInt[static_cast<std::size_t>(slot)] = k;
        tempBool = true;
    }
    tempBool = false;
}

// The offers are drawn whatever the count, but from twelve owned animals on the panel is neither
// opened nor rewritten here.
void RareAnimals::RareAnimalsRoll() {
    DrawOffers();
    if (rareAnimalsOwned < kRerollOwnedLimit) RareAnimalPickUIUpdate();
}

void RareAnimals::RareAnimalsReroll() {
    if (Money::science < rerollCost || rareAnimalsOwned >= kRerollOwnedLimit) return;
    // The gems go before the button check, so the button already reflects what is left for another
    // reroll.
    Money::science -= rerollCost;
    AddSaturating(rerollCount, 1);
    RerollInteractableCheck();
    money->GemUpdate();
    RareAnimalsRoll();
}

void RareAnimals::RerollInteractableCheck() {
    if (rerollButton) rerollButton->interactable = Money::science >= rerollCost && rareAnimalsOwned < 13;
}

void RareAnimals::RareAnimalPickUIUpdate() {
    tempInt = OwnedFromStart();
    Show(pickRareAnimalPanelObject, true);
    UIManager::pickRareAnimalPanelOpen = true;
    RerollInteractableCheck();
    // Slot 0 fails only when no offerable animal is left.
    Show(noRareAnimalsLeftTextObject, !SlotShown(0));
    for (int s = 0; s < kSlots; ++s) {
        Show(pickRareAnimalSpecificPanelObject, s, SlotShown(s));
        WriteOffer(s);
    }
    // With twelve owned the check above still allows the button while RareAnimalsReroll refuses,
    // so it is switched off here.
    if (rareAnimalsOwned + 1 == 13 && rerollButton) rerollButton->interactable = false;
    // Has to follow WriteOffer, which enables the purchase buttons by price alone; this call
    // disables them all again when the slots are full.
    CalculateIncreaseMaxRareAnimalsCost();
    tempInt = 0;
}

void RareAnimals::WriteOffer(int slot) {
    const std::size_t s = static_cast<std::size_t>(slot);
    const int k = pickRareAnimalInt[s];
    if (k < 0 || k >= kCount) return;
    const std::size_t n = static_cast<std::size_t>(k);
    Write(pickRareAnimalNameText[s], animalName[n]);
    if (pickRareAnimalImage[s]) pickRareAnimalImage[s]->sprite = rareAnimalSpriteArray[n];
    Write(pickRareAnimalCurrentBenefitText[s], currentBenefitString[n]);
    Write(pickRareAnimalCost[s], " x " + NumberText::Format(purchaseCost[n], "#,###0"));
    WriteRarity(pickRareAnimalRarity[s], k);
    // An offer owned already (only a damaged save holds one in a shown column) cannot be bought.
    if (pickRareAnimalPurchaseButton[s])
        pickRareAnimalPurchaseButton[s]->interactable =
            Money::prestigePoints >= purchaseCost[n] && !animalUnlockedBool[n];
}

bool RareAnimals::CanPurchase(int slot) {
    if (slot < 0 || slot >= kSlots || !SlotShown(slot)) return false;
    const int k = pickRareAnimalInt[static_cast<std::size_t>(slot)];
    if (k < 0 || k >= totalAvailableRareAnimals || k >= kCount || animalUnlockedBool[static_cast<std::size_t>(k)])
        return false;
    // Renews maxRareAnimalsReal, which the comparison below reads.
    SlotLimitCalc();
    return Money::prestigePoints >= purchaseCost[static_cast<std::size_t>(k)] && rareAnimalsOwned < maxRareAnimalsReal;
}

void RareAnimals::PurchaseRareAnimal() {
    // On entry this holds the column clicked, 0 to 2; further down it is set to the animal's own
    // index for the detail panel.
    const int s = IntSelect::rareAnimalInt;
    if (!CanPurchase(s)) return;
    i = s;
    const int k = pickRareAnimalInt[static_cast<std::size_t>(s)];
    const int price = purchaseCost[static_cast<std::size_t>(k)];
    platform::Analytics::Dictionary values;
    values["Total Game Time"] = stats->currentZooAge;
    values["Total Game Hours"] = stats->currentZooAge.TotalHours();
    platform::Analytics::CustomEvent("Rare Animal " + std::to_string(k) + " Unlocked", values);

    Money::prestigePoints -= price;
    money->PrestigePointUpdate();
    AddSaturating(totalFossilsSpent, price);
    achievements->FossilsSpentAchievementCheck();
    // The count and the flag change together, since SlotShown uses the count and DrawFor the
    // flags.
    rareAnimalsOwned += 1;
    animalUnlockedBool[static_cast<std::size_t>(k)] = true;
    // Needs the flag set, as a locked animal gets only its neutral value, and must precede the row
    // update, which prints the benefit text built here.
    CalculateRareAnimalBenefits();
    RareAnimalUIUpdate();
    boosts->MatingSpeedCalc();
    if (k == 6) trader->OgreInitialUnlock();

    // The new animal's detail panel over the burst; the pick panel closes behind it.
    Show(uiManager->burstPanel, true);
    uiManager->StartBurstAnimation();
    IntSelect::rareAnimalInt = k;
    uiManager->RareAnimalDetailPanelOpen();
    // Runs once the animal is marked as owned, so it cannot be offered again. Below twelve owned
    // it also reopens the pick panel, hence the closing call after it.
    RareAnimalsRoll();
    uiManager->ClickOffFunction();
    audioUnit->playClip6();
    uiUpdates->RareAnimalBGFunction();
    MaxRareAnimalsTextUpdate();
}

// One index outside the offerable range makes all the columns draw again: a saved 0, 15, 8 is
// logged as it was, then replaced. The range and the owned count it works with are set by
// RareAnimalsInitialization.
void RareAnimals::CheckLoadedOffers() {
    bool inRange = true;
    std::string held;
    for (int s = 0; s < kSlots; ++s) {
        int& k = pickRareAnimalInt[static_cast<std::size_t>(s)];
        held += (s ? ", " : "") + std::to_string(k);
        if (k >= 0 && k < totalAvailableRareAnimals) continue;
        inRange = false;
        k = 0;  // a column the draw leaves alone is one the panel hides
    }
    if (inRange) return;
    platform::Log::Warning("Save value pickRareAnimalInt out of range: " + held + ", drawing new offers");
    DrawOffers();
}
