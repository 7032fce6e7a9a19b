// The shared refresher's part of the per-species upgrades: the pictures of the species rows'
// upgrade buttons and the upgrade prices after a zoo sale.
#include "simulation/AnimalUpgradeSelector.h"
#include "simulation/ItemManager.h"
#include "simulation/Stats.h"
#include "simulation/UIUpdates.h"
#include "simulation/UpgradeManager2.h"

namespace {

// All three levels must be at the top: 20, 20 and 19 still gives false. The enclosure level is
// left out because it has no top to reach.
bool TopLevels(const ItemManager& row) {
    return row.brBoostLevel >= UpgradeManager2::kMaxLevel && row.drBoostLevel >= UpgradeManager2::kMaxLevel &&
           row.spBoostLevel >= UpgradeManager2::kMaxLevel;
}

// A missing image, or an index past the end of the list, is skipped, so the picture list may be
// shorter than the species list.
void ShowPicture(const std::vector<platform::Image*>& images, int k, const std::string& sprite) {
    if (k < 0 || k >= static_cast<int>(images.size()) || !images[static_cast<std::size_t>(k)]) return;
    images[static_cast<std::size_t>(k)]->sprite = sprite;
}

}  // namespace

// Pictures only ever turn green here; rows below the top levels keep what they show, and
// UpgradeButtonChangerReset brings orange back.
void UIUpdates::UpgradeButtonChanger() {
    for (int k = 0; k < Stats::speciesOwned && k < static_cast<int>(animal.size()); ++k)
        if (TopLevels(*animal[static_cast<std::size_t>(k)])) ShowPicture(upgradeButtonImages, k, greenUpgradeButton);
}

void UIUpdates::UpgradeButtonChangerSingleCheck() {
    const int k = AnimalUpgradeSelector::uP;
    if (k < 0 || k >= static_cast<int>(animal.size())) return;
    if (TopLevels(*animal[static_cast<std::size_t>(k)])) ShowPicture(upgradeButtonImages, k, greenUpgradeButton);
}

// The owned count bounds the walk, so rows at or above it keep their picture.
void UIUpdates::UpgradeButtonChangerReset() {
    for (int k = 0; k < Stats::speciesOwned && k < static_cast<int>(animal.size()); ++k)
        ShowPicture(upgradeButtonImages, k, orangeUpgradeButton);
}

void UIUpdates::SellZooAnimalUpgradePriceRefresh() { upgradeManager2->CalculateEveryAnimalUpgradePrices(); }
