#pragma once
// A game-speed button: the game speed divides every breeding interval.
#include "platform/Component.h"

class Boosts;

class SpeedControl : public platform::Component {
public:
    int speed = 1;
#define CLASS_FIELDS_LIST "simulation/SpeedControlFields.inc"
#include "platform/ClassFields.inc"
    Boosts* boosts = nullptr;

    void Start() override { gameSpeed = 1.0f; }
    void SpeedControlButton();
};
