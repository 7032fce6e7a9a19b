#pragma once
// The 23 improvements in the save, the load, the new game and the zoo sale: their cost, benefit and
// count, how many different ones were bought, their rows and their cost, level and benefit texts.
class SaveLoad;
namespace persistence { struct PlayerData; }

namespace ImprovementsSave {

// Save copy
// Members 123-191: cost, benefit and count of each improvement, while the zoo is open.
void CopyTo(persistence::PlayerData& d, const SaveLoad& s);
// Member 265: the different improvements bought, while the zoo is open.
void CopyDifferentBought(persistence::PlayerData& d);

// Load
// An open zoo's different improvements bought, each improvement's cost, benefit and count,
// and the rows of the improvements that follow a bought one.
void Load(const persistence::PlayerData& R, SaveLoad& s);

// New game
// None bought, the opening costs, the rows of improvements 1 to 22 hidden, the cost and
// level texts, and each benefit text with its new-game number.
void NewGame(SaveLoad& s);

// Zoo sale
// The same opening values and rows, each benefit text in its zero form.
void Sale(SaveLoad& s);

}  // namespace ImprovementsSave
