#pragma once
// A buy-multiplier button: how many animals one buy or sell click moves.
#include <vector>

#include "platform/Component.h"

class ItemManager;
class Help;
class Stats;

class BuyMultiplier : public platform::Component {
public:
#define CLASS_FIELDS_LIST "simulation/BuyMultiplierFields.inc"
#include "platform/ClassFields.inc"
    int buttonValue = 1;
    std::vector<ItemManager*> itemManager;
    Help* help = nullptr;
    Stats* stats = nullptr;

    void BuyMultiplierButton();
};
