#pragma once
// The three currencies (cash, gems shown from `science`, fossils from `prestigePoints`) and their
// labels; the cash label refreshes itself ten times a second.
#include <vector>

#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/Text.h"

class ItemManager;

class Money : public platform::Component {
public:
    platform::Text* cashDisplay = nullptr;
    platform::Text* scienceDisplay = nullptr;
    platform::Text* prestigePointsDisplay = nullptr;
    std::vector<ItemManager*> items;
#define CLASS_FIELDS_LIST "simulation/MoneyFields.inc"
#include "platform/ClassFields.inc"
    platform::Wait moneyRefreshTime{0.1f};

    Money();
    void Start() override;
    platform::Routine MoneyFunction();
    void GemUpdate();
    void PrestigePointUpdate();
};
