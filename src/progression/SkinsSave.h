#pragma once
// The species skins in the save, the load and the new game: each species' chosen look, the looks
// unlocked, the gems spent on them, the skins tutorial, and the three extra skins every game has.
class SaveLoad;
namespace persistence { struct PlayerData; }

namespace SkinsSave {

// Save copy
// Members 566-570: columns 1 to 3 of the unlocked looks, the chosen looks, the gems spent, the
// skins tutorial.
void CopyTo(persistence::PlayerData& d, const SaveLoad& s);
// Member 573: the skin pack, always bought.
void CopyPack(persistence::PlayerData& d);

// Load
// Each species' chosen look (0 to 3) and columns 1 to 3 of its unlocked looks, the gems
// spent, the skins tutorial.
void Load(const persistence::PlayerData& R, SaveLoad& s);

// New game
// Every species in its standard look, no skin unlocked but the three extra ones, no
// gems spent, the skins tutorial to come.
void NewGame(SaveLoad& s);

// Shared by the orders
// The three extra skins every game has (species 0, 6 and 16), and the pack
// that brings them marked as bought.
void UnlockExtraSkins(SaveLoad& s);
// After the extra skins: unlocked skins that do not exist are locked again, and a species shown
// in a locked look shows its standard one.
void ValidateTiers(SaveLoad& s);

}  // namespace SkinsSave
