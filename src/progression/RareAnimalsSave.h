#pragma once
// The rare animals in the save, the load, the new game and the zoo sale: which are owned, their
// levels, offers, slots and fossil totals, Shinigami's death cash, Phoenix's starting animals, and
// rare animals 18 and 19, which every game owns.
class SaveLoad;
namespace persistence { struct PlayerData; }

namespace RareAnimalsSave {

// Save copy
// Members 529-540: offers, owned, levels, upgrades, death cash of the species owned, rerolls,
// fossils spent and earned, slots.
void CopyTo(persistence::PlayerData& d, const SaveLoad& s);
// Members 545-546: the bundles of rare animals 18 and 19, always bought.
void CopyBundles(persistence::PlayerData& d);

// Load
// Offers, owned, levels (each within its range), upgrades, rerolls, fossils, the death cash of
// the species owned, slots.
void Load(const persistence::PlayerData& R, SaveLoad& s);
// The catalogue written, rare animals 18 and 19 owned in every game, offers that cannot be
// offered drawn anew, the benefits computed.
void AfterLoad(SaveLoad& s);
// The bundles of rare animals 18 and 19 marked as bought, whatever the record holds.
void LoadBundles(SaveLoad& s);

// New game
// No rare animal owned or levelled, no fossils spent or earned, no death cash, two slots; the
// catalogue written afresh.
void NewGame(SaveLoad& s);
// Rare animals 18 and 19 owned at level 1 (the bundles that bring them marked as bought).
void NewGameTwoOwned(SaveLoad& s);

// Zoo sale
// Shinigami's death cash of the sold zoo back to 0.
void SaleDeathCash(SaveLoad& s, int oldSpeciesCount);
// With Phoenix owned, species 0 starts with its animals.
void SalePhoenix(SaveLoad& s);

}  // namespace RareAnimalsSave
