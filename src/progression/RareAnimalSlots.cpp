// The rare-animal slot limit: the slots bought (two at the start) plus the two animals every game
// owns, the gem price of the next slot, and its purchase.
#include <string>

#include "interface/AudioUnit.h"
#include "platform/Analytics.h"
#include "platform/SceneHelpers.h"
#include "progression/RareAnimals.h"
#include "simulation/Money.h"
#include "simulation/Stats.h"

using platform::Write;

int RareAnimals::SlotPrice(int slotsBought) {
    static constexpr int kPrice[] = {20,  40,  75,  100, 150, 200, 250, 300, 350,
                                     400, 450, 500, 550, 600, 650, 700, 750, 750};
    return slotsBought >= 2 && slotsBought <= 19 ? kPrice[slotsBought - 2] : 0;
}

void RareAnimals::SlotLimitCalc() {
    // A record may hold fewer than two slots: it gets two, and once its animals fill them, as
    // many slots as it owns animals (a player keeps every animal owned).
    if (maxRareAnimals <= 1) {
        maxRareAnimals = 2;
        checkBool = true;
    }
    const int fromStart = OwnedFromStart();
    maxRareAnimalsReal = maxRareAnimals + fromStart;
    costSelect = maxRareAnimals;
    if (rareAnimalsOwned >= maxRareAnimalsReal && checkBool) {
        checkBool = false;
        maxRareAnimals = rareAnimalsOwned;
        maxRareAnimalsReal = rareAnimalsOwned + fromStart;
        costSelect = rareAnimalsOwned;
    }
    if (costSelect >= 2 && costSelect <= 19) increaseMaxRareAnimalsCost = SlotPrice(costSelect);
}

void RareAnimals::CalculateIncreaseMaxRareAnimalsCost() {
    SlotLimitCalc();
    tempInt = OwnedFromStart();
    const bool maxReached = maxRareAnimalsReal >= tempInt + totalAvailableRareAnimals;
    if (increaseMaxRareAnimalsButton)
        increaseMaxRareAnimalsButton->interactable = Money::science >= increaseMaxRareAnimalsCost && !maxReached;
    Write(increaseMaxRareAnimalsDescriptionText, maxReached ? "Max Reached" : "Increase Max");
    if (rareAnimalsOwned >= maxRareAnimalsReal)
        for (platform::Button* b : pickRareAnimalPurchaseButton) platform::Interactable(b, false);
    tempInt = 0;
    MaxRareAnimalsTextUpdate();
}

void RareAnimals::MaxRareAnimalsTextUpdate() {
    Write(currentRareAnimalsOwnedText, "Owned: " + std::to_string(rareAnimalsOwned));
    Write(maxRareAnimalsText, "Max: " + std::to_string(maxRareAnimalsReal));
    Write(increaseMaxRareAnimalsCostText, " x " + std::to_string(increaseMaxRareAnimalsCost));
    const platform::Color color = rareAnimalsOwned < maxRareAnimalsReal ? normalTextColor : redTextColor;
    if (currentRareAnimalsOwnedText) currentRareAnimalsOwnedText->color = color;
    if (maxRareAnimalsText) maxRareAnimalsText->color = color;
}

void RareAnimals::IncreaseMaxRareAnimalNumber() {
    SlotLimitCalc();
    if (Money::science < increaseMaxRareAnimalsCost ||
        maxRareAnimalsReal >= OwnedFromStart() + totalAvailableRareAnimals)
        return;
    audioUnit->playClip7();
    maxRareAnimals += 1;
    Money::science -= increaseMaxRareAnimalsCost;  // the price of the slot just bought
    money->GemUpdate();
    CalculateIncreaseMaxRareAnimalsCost();
    MaxRareAnimalsTextUpdate();
    RareAnimalPickUIUpdate();
    if (maxRareAnimals >= 3 && maxRareAnimals <= 14) {
        platform::Analytics::Dictionary values;
        values["Total Game Hours"] = stats->currentZooAge.TotalHours();
        platform::Analytics::CustomEvent("Max Rare Animals Increased " + std::to_string(maxRareAnimals), values);
    }
}
