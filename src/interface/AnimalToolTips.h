#pragma once
// The animal statistics tooltip: tapping a species' picture shows, beside it, that species'
// animals bought, sold, born and dead in this zoo, its population and value change a second,
// the value of its animals and, with Shinigami owned, the cash Shinigami has paid for its deaths.
// While it is open it is written again every second. The player's first use is remembered (the
// mascot stops suggesting it) and saved.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Geometry.h"
#include "platform/Routine.h"
#include "platform/ScreenObject.h"
#include "platform/Text.h"

class Challenge;
class ItemManager;
class RareAnimals;

class AnimalToolTips : public platform::Component {
public:
    RareAnimals* rareAnimals = nullptr;
    Challenge* challenge = nullptr;
    std::vector<std::string> stat = std::vector<std::string>(8);  // the lines, 0 to 7
    platform::ScreenObject* toolTip = nullptr;
    platform::ScreenObject* toolTipTransform = nullptr;
    platform::ScreenObject* toolTipTextBoxTransform = nullptr;
    std::vector<platform::Text*> statDisplay;  // line j shows stat[j]
    std::vector<ItemManager*> animal;          // the 40 species rows
    std::vector<platform::ScreenObject*> animalImageTransform;  // per species, the picture tapped
    platform::ScreenObject* shinigamiTextObject = nullptr;      // the widget of line 7
    bool animalToolTipBool = false;  // opened at least once
    float popPerSec = 0.0f;
    float valuePerSec = 0.0f;
    float totalValue = 0.0f;
    int i = 0;  // the species shown
    int j = 0;  // the line being written
    platform::Wait toolTipRefreshTimer{1.0f};

    AnimalToolTips();

    // Opens the tooltip beside species AnimalUpgradeSelector::toolTipInt (the tapped picture
    // stores it first); on another species while open it moves there.
    void AnimalStats();
    void ToolTipClose();
    platform::Routine AnimalStatsUpdate();

    // Where the tooltip stands from its picture on a screen `width` pixels wide.
    static platform::Vec2 PlacementOffset(int width);

private:
    void FillLines();
    void WriteLines();
};
