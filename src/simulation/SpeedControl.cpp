/*
 * Turns a button press into the game speed, then recalculates the mating speed so that breeding
 * follows at once.
 */
#include "simulation/SpeedControl.h"

#include "progression/Boosts.h"

float SpeedControl::SpeedOf(int speed) {
    return (speed == 2 || speed == 4 || speed == 8 || speed == 16) ? static_cast<float>(speed) : 1.0f;
}

void SpeedControl::Update() {
    if (selectedImage) selectedImage->enabled = gameSpeed == SpeedOf(speed);
}

void SpeedControl::SpeedControlButton() {
    gameSpeed = SpeedOf(speed);
    boosts->MatingSpeedCalc();
}
