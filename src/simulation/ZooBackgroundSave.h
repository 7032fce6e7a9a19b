#pragma once
// The zoo background in the load, the new game and the zoo sale: the species' tap targets, the
// scenery of the bought improvements, the rare animals' pictures, the petting zoo and the gate.
class SaveLoad;

namespace ZooBackgroundSave {

// Load
// The rare animals, the bought improvements' scenery, the petting zoo, the entertainer and
// the gate as the loaded zoo stands.
void AfterLoad(SaveLoad& s);

// New game
// No animals, no scenery, no rare animal; the gate as the zoo stands.
void NewGame(SaveLoad& s);

// Zoo sale
// The tap targets of species 1 to the old count - 1 and the scenery hidden; the petting
// zoo's picture.
void Sale(SaveLoad& s, int oldSpeciesCount);

}  // namespace ZooBackgroundSave
