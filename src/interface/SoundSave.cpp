#include "interface/SoundSave.h"

#include "interface/AudioUnit.h"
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

}  // namespace SoundSave
