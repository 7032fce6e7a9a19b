#pragma once
// A species row's population-label flash. The flashes themselves come later; the routines the
// breeding tick runs are here and end at once.
#include "platform/Component.h"
#include "platform/Routine.h"

class RareAnimals;
class UIManager;

class TextColorChanger : public platform::Component {
public:
    RareAnimals* rareAnimals = nullptr;
    UIManager* uiManager = nullptr;

    platform::Routine textColorChangerBorn() { co_return; }  // TODO(pending): the born flash, 0.5 s
    platform::Routine textColorChangerDead() { co_return; }  // TODO(pending): the dead (or Shinigami) flash, 0.5 s
    void TextColorChangerStop() {}  // TODO(pending): end a running flash and restore the label colour
};
