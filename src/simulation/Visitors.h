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
#define CLASS_FIELDS_LIST "simulation/VisitorsFields.inc"
#include "platform/ClassFields.inc"
    platform::Wait visitorIncomeRefresh{0.1f};

    Visitors();
    void VisitorUIUpdate();
    void VisitorRestart();
    platform::Routine AutoTick();
    void Automph();

    // The visitor count's own text: grouped below a million, then three decimals and a suffix.
    static std::string VisitorCountText(float v);
};
