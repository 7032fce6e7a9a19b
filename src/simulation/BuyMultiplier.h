#pragma once
// A buy-multiplier button: how many animals one buy or sell click moves.
#include <vector>

#include "platform/Component.h"

class ItemManager;
class Help;
class Stats;

class BuyMultiplier : public platform::Component {
public:
    static inline int buyMultiplier = 1;
    int buttonValue = 1;
    std::vector<ItemManager*> itemManager;
    static inline bool buyMultiplierUsed = false;
    static void ResetStatics() {
        buyMultiplier = 1;
        buyMultiplierUsed = false;
    }
    Help* help = nullptr;
    Stats* stats = nullptr;

    void BuyMultiplierButton();
};
