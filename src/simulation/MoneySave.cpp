/*
 * Moves the currencies, the free-gems flag and the buy multiplier between their static fields and
 * the save data, and resets them for a new game or a zoo sale. The values are static, so they can
 * be set even when the scene has no Money object; only the label calls depend on it. Each function
 * covers one small step, and the caller decides the order.
 */
#include "simulation/MoneySave.h"

#include "persistence/PlayerData.h"
#include "persistence/SaveLoad.h"
#include "platform/SceneHelpers.h"
#include "simulation/BuyMultiplier.h"
#include "simulation/BuySell.h"
#include "simulation/Money.h"

using platform::Enable;

namespace {

// The small buy-multiplier bar with 1 selected.
void SmallBarAtOne(SaveLoad& s) {
    // One pass switches all four images, so whichever was selected before goes off as the 1x image
    // goes on.
    for (platform::Image* image : {s.mult1ximage, s.mult10ximage, s.mult100ximage, s.mult1000ximage})
        Enable(image, image == s.mult1ximage);
}

}  // namespace

namespace MoneySave {

// ---------------------------------------------------------------------------------------------
// Save copy

void CopyCurrencies(persistence::PlayerData& d) {
    d.cash = Money::cash;
    d.science = Money::science;
    d.prestigePoints = Money::prestigePoints;
}

// Copies only the used flag; the multiplier currently chosen is not copied here.
void CopyMultiplierUsed(persistence::PlayerData& d) { d.buyMultiplierUsed = BuyMultiplier::buyMultiplierUsed; }

void CopyFreeGems(persistence::PlayerData& d) { d.free250GemsUsed = BuySell::free250GemsUsed; }

// ---------------------------------------------------------------------------------------------
// Load

void LoadFreeGems(const persistence::PlayerData& R) { BuySell::free250GemsUsed = R.free250GemsUsed; }

void LoadCurrencies(const persistence::PlayerData& R, SaveLoad& s) {
    Money::cash = R.cash;
    Money::science = R.science;
    Money::prestigePoints = R.prestigePoints;
    // The labels are built from the static values, so this comes after the assignments. Cash needs
    // no call because its label refreshes itself.
    if (s.money) {
        s.money->PrestigePointUpdate();
        s.money->GemUpdate();
    }
}

void LoadMultiplierUsed(const persistence::PlayerData& R) { BuyMultiplier::buyMultiplierUsed = R.buyMultiplierUsed; }

// Changes values only: cash of -5 becomes 0 and the label follows at its next refresh, but the gem
// label waits for the next GemUpdate.
void ClampAfterLoad() {
    if (Money::cash < 0.0f) Money::cash = 0.0f;
    if (Money::science < 0) Money::science = 0;
}

// ---------------------------------------------------------------------------------------------
// New game

void NewGame(SaveLoad& s) {
    Money::cash = 150.0f;
    Money::science = 0;
    Money::prestigePoints = 0;
    if (s.money) {
        s.money->GemUpdate();
        s.money->PrestigePointUpdate();
    }
}

void NewGameMultiplier(SaveLoad& s) {
    BuyMultiplier::buyMultiplier = 1;
    SmallBarAtOne(s);
    BuyMultiplier::buyMultiplierUsed = false;
}

void NewGameFreeGems() { BuySell::free250GemsUsed = false; }

// ---------------------------------------------------------------------------------------------
// Zoo sale

void SaleStart() {
    // Gems and fossils are left alone, so they carry over a sale, unlike in NewGame.
    Money::cash = 150.0f;
    BuyMultiplier::buyMultiplier = 1;
}

void SaleMultiplierBar(SaveLoad& s) {
    BuyMultiplier::buyMultiplier = 1;
    // Only the bar in use is redrawn. The large bar has two more steps, 10000 and 100000, and its
    // images are separate from the small bar's.
    if (!SaveLoad::bottomPanelLargeActive) {
        SmallBarAtOne(s);
        return;
    }
    Enable(s.mult1xLargeimage, true);
    for (platform::Image* image : {s.mult10xLargeimage, s.mult100xLargeimage, s.mult1000xLargeimage,
                                   s.mult10000xLargeimage, s.mult100000xLargeimage})
        Enable(image, false);
}

// ---------------------------------------------------------------------------------------------
// Shared by the orders

void MultiplierToOne() { BuyMultiplier::buyMultiplier = 1; }

}  // namespace MoneySave
