/*
 * Copies the two mute states into the save record and back, and clears them for a new game. The
 * switches run opposite to the record: on means sound, so a muted source has its switch off. Load
 * only mutes; a source that the record has as not muted is left as it is.
 */
#include "interface/SoundSave.h"

#include "interface/AudioUnit.h"
#include "persistence/PlayerData.h"
#include "persistence/SaveLoad.h"

namespace SoundSave {

// ---------------------------------------------------------------------------------------------
// Save copy

void CopyTo(persistence::PlayerData& d, const SaveLoad& s) {
    d.soundEffectMute = s.audioUnit && s.audioUnit->audioSource.mute();
    d.musicMute = s.audioUnit && s.audioUnit->musicSource.mute();
}

// ---------------------------------------------------------------------------------------------
// Load

void Load(const persistence::PlayerData& R, SaveLoad& s) {
    if (!s.audioUnit) return;
    if (R.soundEffectMute) {
        if (s.soundMuteButton) s.soundMuteButton->SetIsOnWithoutNotify(false);
        s.audioUnit->audioSource.SetMute(true);
    }
    if (R.musicMute) {
        if (s.musicMuteButton) s.musicMuteButton->SetIsOnWithoutNotify(false);
        s.audioUnit->musicSource.SetMute(true);
    }
    s.audioUnit->MusicStart();
}

// ---------------------------------------------------------------------------------------------
// New game

void NewGame(SaveLoad& s) {
    if (s.soundMuteButton) s.soundMuteButton->SetIsOnWithoutNotify(true);
    if (s.musicMuteButton) s.musicMuteButton->SetIsOnWithoutNotify(true);
    if (!s.audioUnit) return;
    s.audioUnit->audioSource.SetMute(false);
    s.audioUnit->musicSource.SetMute(false);
    // Stopped first, so that the music begins again instead of going on from the old game.
    s.audioUnit->StopAllMusic();
    s.audioUnit->MusicStart();
}

}  // namespace SoundSave
