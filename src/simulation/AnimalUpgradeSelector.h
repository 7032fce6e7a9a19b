#pragma once
// A species button: tells the upgrade panel, the trading post and the species panel and tooltip
// which species or trade slot they show.
#include "platform/Component.h"

class AnimalUpgradeSelector : public platform::Component {
public:
    int animalNumber = 0;
    int tradeNumber = 0;
#define CLASS_FIELDS_LIST "simulation/AnimalUpgradeSelectorFields.inc"
#include "platform/ClassFields.inc"

    void UpgradeMenuOpen() { uP = animalNumber; }
    void TradeNumberSelector() { tradeNumberStatic = tradeNumber; }
    void ToolTipSelector() { toolTipInt = animalNumber; }
};
