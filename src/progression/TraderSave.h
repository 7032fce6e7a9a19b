#pragma once
// The trading post in the save, the load, the new game and the zoo sale: open or closed, its three
// slots (offer, timer, rewards, unlocks), the trade counts and the cancelled trades.
class SaveLoad;

namespace TraderSave {

// New game: the post closed with one slot, no trade made or cancelled.
void NewGame(SaveLoad& s);

// Zoo sale: the post closed and back to one slot (the trade counts stay).
void Sale(SaveLoad& s);

}  // namespace TraderSave
