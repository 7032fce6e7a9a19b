#include "interface/ToolTipsSave.h"

#include "interface/AnimalToolTips.h"
#include "persistence/SaveLoad.h"

namespace ToolTipsSave {

void NewGame(SaveLoad& s) {
    if (s.animalToolTips) s.animalToolTips->animalToolTipBool = false;
}

}  // namespace ToolTipsSave
