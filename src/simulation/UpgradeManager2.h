#pragma once
// The per-species upgrade panel. The upgrades come later; the species index its callers set is here.
#include "platform/Component.h"

class Achievements;

class UpgradeManager2 : public platform::Component {
public:
    Achievements* achievements = nullptr;  // the achievement checks this component calls
    int i = 0;  // the species whose upgrade prices are computed; callers set it first
    void CalculateAnimalUpgradePrices() {}  // TODO(pending): the four upgrade prices of species i
    void UpdateUpgradePanelStop() {}        // TODO(pending): stop the upgrade panel's refresher
};
