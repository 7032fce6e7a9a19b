#pragma once
// A game-speed button: the game speed divides every breeding interval.
#include "platform/Component.h"

class Boosts;

class SpeedControl : public platform::Component {
public:
    int speed = 1;
    static inline float gameSpeed = 1.0f;
    static void ResetStatics() { gameSpeed = 1.0f; }
    Boosts* boosts = nullptr;

    void Start() override { gameSpeed = 1.0f; }
    void SpeedControlButton();
};
