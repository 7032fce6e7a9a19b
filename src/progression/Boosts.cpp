#include "progression/Boosts.h"

#include "simulation/ItemManager.h"
#include "simulation/Stats.h"

Boosts::Boosts() {
    RegisterRoutine("ConstantMatingRateUpdate", [this] { return ConstantMatingRateUpdate(); });
}

void Boosts::Start() { StartRoutineOnce("ConstantMatingRateUpdate"); }

void Boosts::MatingSpeedCalc() {
    for (int n = 0; n < Stats::speciesOwned && n < static_cast<int>(animal.size()); ++n) animal[n]->MatingSpeedCalc();
}

platform::Routine Boosts::ConstantMatingRateUpdate() {
    for (;;) {
        co_await matingRateRefresh;
        MatingSpeedCalc();
    }
}

void Boosts::StopMatingBoostTimer() {
    StopRoutine("MatingBoostTimer");
    if (matingButtonText) matingButtonText->SetActive(true);
    if (matingBoostTime) matingBoostTime->SetActive(false);
}
