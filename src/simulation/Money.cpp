/*
 * A routine registered and started under one name rewrites the cash label after each wait, while
 * the gem and fossil labels change only when their update methods are called.
 */
#include "simulation/Money.h"

#include "platform/NumberText.h"
#include "simulation/NumberConverter.h"

Money::Money() {
    RegisterRoutine("MoneyFunction", [this] { return MoneyFunction(); });
}

void Money::Start() { StartRoutineOnce("MoneyFunction"); }

platform::Routine Money::MoneyFunction() {
    for (;;) {
        // Reads cash afresh on each pass, so code that changes cash needs no label call.
        if (cashDisplay) cashDisplay->text = "$ " + NumberConverter::instance->GetNumberIntoString(cash, false, false);
        co_await moneyRefreshTime;
    }
}

void Money::GemUpdate() {
    if (scienceDisplay) scienceDisplay->text = platform::NumberText::Format(science, "#,###0");
}

void Money::PrestigePointUpdate() {
    if (prestigePointsDisplay) prestigePointsDisplay->text = platform::NumberText::Format(prestigePoints, "#,###0");
}
