#pragma once
// The robot-monkey storyline in the save, the load, the new game and the zoo sale: its four acts,
// the monkey apocalypse, its timer and its three comments.
class SaveLoad;
namespace persistence { struct PlayerData; }

namespace RoboMonkeySave {

// Save copy
// Members 487-496, written once the robot monkey (improvement 19) has been built.
void CopyTo(persistence::PlayerData& d, const SaveLoad& s);

// Load
// The storyline's members.
void Load(const persistence::PlayerData& R, SaveLoad& s);
// The storyline goes on from the act it was in.
void Resume(SaveLoad& s);

// New game
// The storyline back to its start.
void NewGame(SaveLoad& s);

// Zoo sale
// The storyline back to its start.
void Sale(SaveLoad& s);

}  // namespace RoboMonkeySave
