#pragma once
// A species button: tells the upgrade panel, the trading post and the species panel and tooltip
// which species or trade slot they show.
#include "platform/Component.h"

class AnimalUpgradeSelector : public platform::Component {
public:
    int animalNumber = 0;
    static inline int uP = 0;
    int tradeNumber = 0;
    static inline int tradeNumberStatic = 0;
    static inline int toolTipInt = 0;
    static void ResetStatics() {
        uP = 0;
        tradeNumberStatic = 0;
        toolTipInt = 0;
    }

    void UpgradeMenuOpen() { uP = animalNumber; }
    void TradeNumberSelector() { tradeNumberStatic = tradeNumber; }
    void ToolTipSelector() { toolTipInt = animalNumber; }
};
