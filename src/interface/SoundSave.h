#pragma once
// Sound in the save, the load and the new game: the mute state of the effects and the music, and
// their two switches.
class SaveLoad;
namespace persistence { struct PlayerData; }

namespace SoundSave {

// Save copy
// Members 246-247: true for a muted source.
void CopyTo(persistence::PlayerData& d, const SaveLoad& s);

// Load
// A muted source muted again with its switch off; the music starts.
void Load(const persistence::PlayerData& R, SaveLoad& s);

// New game
// Both switches on, nothing muted, the music from its start.
void NewGame(SaveLoad& s);

}  // namespace SoundSave
