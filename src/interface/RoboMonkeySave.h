#pragma once
// The robot-monkey storyline in the save, the load, the new game and the zoo sale: its four acts,
// the monkey apocalypse, its timer and its three comments.
class SaveLoad;

namespace RoboMonkeySave {

// New game: the storyline back to its start.
void NewGame(SaveLoad& s);

// Zoo sale: the storyline back to its start.
void Sale(SaveLoad& s);

}  // namespace RoboMonkeySave
