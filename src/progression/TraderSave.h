#pragma once
// The trading post in the save, the load, the new game and the zoo sale: open or closed, its three
// slots (offer, timer, rewards, unlocks), the trade counts and the cancelled trades.
class SaveLoad;
namespace persistence { struct PlayerData; }

namespace TraderSave {

// Save copy
// Members 217-245; the slots only while the post is open, slots 2 and 3 only once
// unlocked.
void CopyTo(persistence::PlayerData& d, const SaveLoad& s);

// Load
// Open or closed, and the cancelled trades.
void LoadPost(const persistence::PlayerData& R, SaveLoad& s);
// The trade counts, whatever the post's state.
void LoadTradeCounts(const persistence::PlayerData& R, SaveLoad& s);
// An open post's slots: each unlocked slot's offer, timer and rewards, its cover while it waits
// out its timer; then the trade-available loop.
void LoadSlots(const persistence::PlayerData& R, SaveLoad& s);

// New game
// The post closed with one slot, no trade made or cancelled.
void NewGame(SaveLoad& s);

// Zoo sale
// The post closed and back to one slot (the trade counts stay).
void Sale(SaveLoad& s);

}  // namespace TraderSave
