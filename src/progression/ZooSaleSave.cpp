/*
 * Saves, loads and resets the gems-for-fossils trade numbers and the ad-free flag, and carries out
 * steps of a zoo sale: reporting it, closing its panel and paying its fossils. ReportSale and
 * PayFossils read Stats::zoosSold as the number of sales before this one, so both must run before
 * it is raised. The fossil counter comes into view with the first sale and is hidden again for a
 * new game.
 */
#include "progression/ZooSaleSave.h"

#include "interface/AudioUnit.h"
#include "interface/Help.h"
#include "interface/UIManager.h"
#include "persistence/PlayerData.h"
#include "persistence/SaveLoad.h"
#include "platform/Analytics.h"
#include "platform/DateTime.h"
#include "platform/SceneHelpers.h"
#include "platform/TimeSpan.h"
#include "progression/RareAnimals.h"
#include "simulation/Counters.h"
#include "simulation/Money.h"
#include "simulation/Stats.h"

using platform::Show;

namespace {

const char* const kSaleEvents[5] = {"1st Zoo Sold", "2nd Zoo Sold", "3rd Zoo Sold", "4th Zoo Sold", "5th Zoo Sold"};

}  // namespace

namespace ZooSaleSave {

// ---------------------------------------------------------------------------------------------
// Save copy

void CopyDoubleSales(persistence::PlayerData& d, const SaveLoad& s) {
    d.tradeGemsForFossilsCount = s.stats->tradeGemsForFossilsCount;
    d.tradeGemsForFossilsAmount = s.stats->tradeGemsForFossilsAmount;
}

// The flag is written as true whatever stats holds; Load and NewGame set it as well, so
// PermanentBoost's test passes after either.
void CopyAdFree(persistence::PlayerData& d) { d.adsDisablePurchased = true; }

// ---------------------------------------------------------------------------------------------
// Load

void ShowFossilCounter(SaveLoad& s) {
    if (Stats::zoosSold > 0) Show(s.help->prestigeDisplay, true);
}

void Load(const persistence::PlayerData& R, SaveLoad& s) {
    s.stats->tradeGemsForFossilsCount = R.tradeGemsForFossilsCount;
    s.stats->tradeGemsForFossilsAmount = R.tradeGemsForFossilsAmount;
    s.stats->adsDisablePurchase = true;
}

// ---------------------------------------------------------------------------------------------
// New game

void HideFossilCounter(SaveLoad& s) { Show(s.help->prestigeDisplay, false); }

void NewGame(SaveLoad& s) {
    s.stats->tradeGemsForFossilsCount = s.stats->tradeGemsForFossilsAmount = 0;
    s.stats->adsDisablePurchase = true;
}

// ---------------------------------------------------------------------------------------------
// Zoo sale

void ReportSale(SaveLoad& s) {
    const platform::DateTime saleTime = platform::DateTime::Now();
    // The sales already made index the five names: 2 sends "3rd Zoo Sold", while from 5 on nothing
    // is sent and currentZooAge keeps its value.
    if (Stats::zoosSold < 0 || Stats::zoosSold > 4) return;
    const platform::TimeSpan age = saleTime - Stats::currentZooStartDate;
    if (s.stats) s.stats->currentZooAge = age;
    platform::Analytics::Dictionary values;
    values["Total Game Time"] = age;
    values["Total Game Hours"] = age.TotalHours();
    values["Fossils Earned This Zoo"] = s.stats ? s.stats->zooTotalSellPrice : 0;
    platform::Analytics::CustomEvent(kSaleEvents[Stats::zoosSold], values);
}

void ClosePanel(SaveLoad& s) {
    if (s.uiManager) Show(s.uiManager->sellZooPanel, false);
    // Static, so it is cleared even without a uiManager.
    UIManager::sellZooPanelOpen = false;
    if (s.audioUnit) s.audioUnit->playClip6();
}

void PayFossils(SaveLoad& s) {
    // Read once, so the balance and the running total are given the same amount. The stats and
    // rareAnimals pointers must be set here, while money and help may be null.
    const int paid = s.stats->zooTotalSellPrice;
    AddSaturating(Money::prestigePoints, paid);
    AddSaturating(s.rareAnimals->totalFossilsEarned, paid);
    if (s.money) s.money->PrestigePointUpdate();
    // Below 1 means this is the first sale; after a load, ShowFossilCounter does the same for a
    // player who has sold before.
    if (Stats::zoosSold < 1 && s.help) Show(s.help->prestigeDisplay, true);
}

void PermanentBoost(SaveLoad& s) {
    if (s.stats->adsDisablePurchase) s.stats->DisableAdsSetup();
}

}  // namespace ZooSaleSave
