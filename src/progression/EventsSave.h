#pragma once
// Random events, gifts, the escaped animal and the biome statues in the save, the load, the new
// game and the zoo sale: the event and gift clocks, the gift counters and icons, the escaped
// animal's hiding spot and finds, and the statues' levels and progress.
#include "platform/DateTime.h"

class SaveLoad;
namespace persistence { struct PlayerData; }

namespace EventsSave {

// Save copy
// Members 249-255: the event and gift clocks, the gift counters.
void CopyClocksAndGifts(persistence::PlayerData& d);
// Members 559-565: the escaped animal, the statues' levels and progress.
void CopyEscapedAnimalAndStatues(persistence::PlayerData& d, const SaveLoad& s);

// Load
// The gift counters.
void LoadGiftCounters(const persistence::PlayerData& R);
// The event and gift clocks.
void LoadClocks(const persistence::PlayerData& R);
// The escaped animal: when it last escaped, the finds, its species and hiding spot, whether it is
// out.
void LoadEscapedAnimal(const persistence::PlayerData& R, SaveLoad& s);
// The statues' levels (0 to 6) and progress.
void LoadStatues(const persistence::PlayerData& R, SaveLoad& s);
// An escaped animal that is out shows again.
void ResumeEscapedAnimal(SaveLoad& s);

// New game
// The gift icons off.
void NewGameGiftIcons(SaveLoad& s);
// Every event and gift clock at `now`; no gift claimed.
void NewGameClocksAndGifts(const platform::DateTime& now);
// No escaped animal (the last one 24 hours before `now`), none found; the statues at level 0.
void NewGameEscapedAnimalAndStatues(SaveLoad& s, const platform::DateTime& now);

// Zoo sale
// The ad-gift and gift icons off.
void SaleGiftIcons(SaveLoad& s);
// The event, free-gift and ad-gift clocks from now (the daily gift keeps its time).
void SaleClocks();
// An escaped animal not yet found goes away.
void SaleEscapedAnimal(SaveLoad& s);

}  // namespace EventsSave
