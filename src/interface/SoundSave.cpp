#include "interface/SoundSave.h"

#include "interface/AudioUnit.h"
#include "persistence/PlayerData.h"
#include "persistence/SaveLoad.h"

namespace SoundSave {

void NewGame(SaveLoad& s) {
    if (s.soundMuteButton) s.soundMuteButton->SetIsOnWithoutNotify(true);
    if (s.musicMuteButton) s.musicMuteButton->SetIsOnWithoutNotify(true);
    if (!s.audioUnit) return;
    s.audioUnit->audioSource.SetMute(false);
    s.audioUnit->musicSource.SetMute(false);
    s.audioUnit->StopAllMusic();
    s.audioUnit->MusicStart();
}

// ---------------------------------------------------------------------------------------------
// Save copy

void CopyTo(persistence::PlayerData& d, const SaveLoad& s) {
    d.soundEffectMute = s.audioUnit && s.audioUnit->audioSource.mute();
    d.musicMute = s.audioUnit && s.audioUnit->musicSource.mute();
}

}  // namespace SoundSave
