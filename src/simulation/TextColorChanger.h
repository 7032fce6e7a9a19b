#pragma once
// A species row's population label flashing for half a second: in the born colour after a birth,
// in the dead colour after a counted death (the Shinigami colour while Shinigami, which pays cash
// for deaths, is owned), then back to the standard colour. The breeding tick runs the flashes on
// the species row; overlapping flashes show the latest colour until the first of them ends.
#include "platform/Component.h"
#include "platform/Geometry.h"
#include "platform/Routine.h"
#include "platform/Text.h"

class RareAnimals;
class UIManager;

class TextColorChanger : public platform::Component {
public:
    RareAnimals* rareAnimals = nullptr;
    UIManager* uiManager = nullptr;
    platform::Color standard;
    platform::Color born;
    platform::Color dead;
    platform::Color shinigami;
    platform::Text* popText = nullptr;  // the label of this component's object, found at the start
    platform::Wait colorChangeTime{0.5f};

    TextColorChanger();

    void Start() override;
    platform::Routine textColorChangerBorn();
    platform::Routine textColorChangerDead();
    // Stops the flashes started by name here and gives the label its standard colour back.
    void TextColorChangerStop();

private:
    platform::Routine Flash(platform::Color color);
    void Paint(platform::Color color);
};
