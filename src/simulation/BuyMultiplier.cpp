/*
 * Sets the shared batch size for buying and selling from the pressed button, then refreshes the
 * prices of the owned species to match.
 */
#include "simulation/BuyMultiplier.h"

#include "interface/Help.h"
#include "simulation/ItemManager.h"
#include "simulation/Stats.h"

void BuyMultiplier::BuyMultiplierButton() {
    if (!buyMultiplierUsed) help->BuyMultiplierClicked();
    // Values not listed change nothing. Choosing 1 does not mark the multiplier as used, so the
    // help call repeats until a larger one is chosen.
    switch (buttonValue) {
        case 1:
            buyMultiplier = 1;
            break;
        case 10:
        case 100:
        case 1000:
        case 10000:
        case 100000:
            buyMultiplier = buttonValue;
            buyMultiplierUsed = true;
            break;
        default:
            break;
    }
    if (Stats::sacrificeToggleOn) stats->SacrificeBuyMultiplierChange();
    for (int n = 0; n < Stats::speciesOwned && n < static_cast<int>(itemManager.size()); ++n)
        itemManager[n]->AnimalPriceUpdate();
}
