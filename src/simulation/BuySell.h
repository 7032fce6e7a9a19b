/*
 * Moves batches of animals in and out of a species row against cash or sacrifice weight, and
 * grants cash and gems directly.
 */
#pragma once
// A species row's buy and sell buttons, and the developer cheat buttons.
#include "platform/Component.h"

class ItemManager;
class Stats;
class Money;
class RareAnimals;
class UIUpdates;

class BuySell : public platform::Component {
public:
    // Buy and Sell use the row without a null check, so it must be set before either is pressed.
    ItemManager* itemManager = nullptr;
    Stats* stats = nullptr;
    Money* money = nullptr;
    RareAnimals* rareAnimals = nullptr;
    UIUpdates* uiUpdates = nullptr;
#define CLASS_FIELDS_LIST "simulation/BuySellFields.inc"
#include "platform/ClassFields.inc"

    void Buy();
    void Sell();

    void cheat();
    void cheat4();
    void cheat5();
    void cheat7();
    void cheat6();
    void cheat8();
    void cheat9();
    void cheat10();
    void cheat2();
    void cheat3();
    void cheat250Gems();
};
