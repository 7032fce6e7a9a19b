#pragma once
// A game-speed button: the game speed divides every breeding interval. Its selection picture
// shows while the game runs at the button's speed (so it follows the speed back to 1 when the
// game returns from the background).
#include "platform/Component.h"
#include "platform/Image.h"

class Boosts;

class SpeedControl : public platform::Component {
public:
    int speed = 1;
#define CLASS_FIELDS_LIST "simulation/SpeedControlFields.inc"
#include "platform/ClassFields.inc"
    Boosts* boosts = nullptr;
    platform::Image* selectedImage = nullptr;

    void Start() override { gameSpeed = 1.0f; }
    void Update() override;
    void SpeedControlButton();
    // The game speed a button holding `speed` sets: 2, 4, 8 or 16, any other value 1.
    static float SpeedOf(int speed);
};
