#include "persistence/SaveLoad.h"

void SaveLoad::SellZoo() {}
