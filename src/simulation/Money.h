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
    static inline float cash = 150.0f;
    static inline int science = 0;         // shown as gems
    static inline int prestigePoints = 0;  // shown as fossils
    static void ResetStatics() {
        cash = 150.0f;
        science = 0;
        prestigePoints = 0;
    }
    platform::Wait moneyRefreshTime{0.1f};

    Money();
    void Start() override;
    platform::Routine MoneyFunction();
    void GemUpdate();
    void PrestigePointUpdate();
};
