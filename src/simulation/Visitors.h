#pragma once
// The visitors: how many come, what each pays a second, and the income paid into cash every 0.1 s
// while the zoo is open.
#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/Text.h"

class RareAnimals;

class Visitors : public platform::Component {
public:
    RareAnimals* rareAnimals = nullptr;
    platform::Text* VisitorsDisplay = nullptr;   // visitor count
    platform::Text* VisitorsDisplay2 = nullptr;  // income per second
    static inline float visitors = 0.0f;
    static inline float visitorsBonus = 1.0f;
    static inline float visitorIncome = 0.2f;
    static inline float visitorIncomeBonus = 0.0f;
    static inline float visitorIncomeTotal = 0.0f;
    static inline float incomePerSec = 0.0f;
    static inline float visitorsBoost = 1.0f;
    static inline float visitorsMultiplyBonus = 1.0f;
    static inline float visitorIncomeMultiplier = 1.0f;
    static void ResetStatics() {
        visitors = 0.0f;
        visitorsBonus = 1.0f;
        visitorIncome = 0.2f;
        visitorIncomeBonus = 0.0f;
        visitorIncomeTotal = 0.0f;
        incomePerSec = 0.0f;
        visitorsBoost = 1.0f;
        visitorsMultiplyBonus = 1.0f;
        visitorIncomeMultiplier = 1.0f;
    }
    platform::Wait visitorIncomeRefresh{0.1f};

    Visitors();
    void VisitorUIUpdate();
    void VisitorRestart();
    platform::Routine AutoTick();
    void Automph();

    // The visitor count's own text: grouped below a million, then three decimals and a suffix.
    static std::string VisitorCountText(float v);
};
