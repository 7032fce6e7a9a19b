#pragma once
// The open zoo and its visitors in the save, the load, the new game and the zoo sale: the welcome
// screen's flag and panel, the open-zoo flag and its controls, and the visitor values with the
// visitors, income per visitor and income a second computed from them.
class SaveLoad;
namespace persistence { struct PlayerData; }

namespace OpenZooSave {

// Save copy
// Member 2: the welcome screen done.
void CopyWelcomeScreen(persistence::PlayerData& d);
// Member 7: the zoo open.
void CopyZooIsOpen(persistence::PlayerData& d);
// Members 103-108: the visitor values.
void CopyVisitors(persistence::PlayerData& d);

// Load
// The visitor income cleared (the open zoo's load restores it).
void ClearIncome();
// The open-zoo and welcome-screen flags; the welcome panel off once the welcome screen is done.
void LoadWelcome(const persistence::PlayerData& R, SaveLoad& s);
// The visitor multipliers (a stored multiplier of exactly 0 becomes 1).
void LoadMultipliers(const persistence::PlayerData& R);
// The open or closed zoo's controls.
void LoadControls(SaveLoad& s);
// An open zoo's income restarted, its visitor values, the visitors and the two visitor texts.
void LoadVisitors(const persistence::PlayerData& R, SaveLoad& s);
// The visitor texts as they stand.
void RefreshVisitorTexts(SaveLoad& s);

// New game
// The welcome screen still to come.
void NewGameWelcome();
// The welcome panel shown.
void NewGameWelcomePanel(SaveLoad& s);
// The visitor values of a fresh zoo, the visitors they give and the two visitor texts.
void NewGameVisitors(SaveLoad& s);
// The zoo closed, with its closed-zoo controls.
void NewGameClosed(SaveLoad& s);

// Zoo sale
// The visitor values of a fresh zoo, the visitors of one species and the two visitor texts (the
// open-zoo flag stays as it is).
void SaleVisitors(SaveLoad& s);

}  // namespace OpenZooSave
