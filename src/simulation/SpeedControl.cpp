#include "simulation/SpeedControl.h"

#include "progression/Boosts.h"

void SpeedControl::SpeedControlButton() {
    gameSpeed = (speed == 2 || speed == 4 || speed == 8 || speed == 16) ? static_cast<float>(speed) : 1.0f;
    boosts->MatingSpeedCalc();
}
