#pragma once
// Music and sound effects. The music is an endless rotation of four tracks that starts at a
// random track: each track routine plays its clip, waits the track's length and its gap, then
// starts the next track. The effects are eight numbered clips on one source, a new one cutting
// the previous. The two sources' mute states are the settings' switches (and saved); muting never
// starts or stops the rotation, and a muted music source keeps MusicStart from starting one.
#include <array>

#include "platform/Audio.h"
#include "platform/Component.h"
#include "platform/Routine.h"

class AudioUnit : public platform::Component {
public:
    platform::AudioSource audioSource;  // the effects
    platform::AudioSource musicSource;
    platform::AudioClip audioClipMusic1;
    platform::AudioClip audioClipMusic2;
    platform::AudioClip audioClipMusic3;
    platform::AudioClip audioClipMusic4;
    platform::AudioClip audioClip1;  // the sub-panel and tab click
    platform::AudioClip audioClip2;  // the close
    platform::AudioClip audioClip3;  // the bottom-bar toggle
    platform::AudioClip audioClip4;
    platform::AudioClip audioClip5;  // a cash gift claimed
    platform::AudioClip audioClip6;  // a reward: rare animal, zoo sale, gem gift, challenge start
    platform::AudioClip audioClip7;  // more slots, a statue, a badge
    platform::AudioClip audioClip8;  // a gift is offered

    // One track of the rotation: its routine's name, its clip, how long it plays and the silence
    // after it.
    struct Track {
        const char* routine;
        platform::AudioClip AudioUnit::*clip;
        float length;
        float gap;
    };
    static const std::array<Track, 4> kTracks;

    void MusicStart();
    void StopAllMusic();
    void SoundMute();
    void MusicMute();
    void playClip1();
    void playClip2();
    void playClip3();
    void playClip4();
    void playClip5();
    void playClip6();
    void playClip7();
    void playClip8();

    // The track routines "playMusic1" ... "playMusic4".
    platform::Routine playMusic1();
    platform::Routine playMusic2();
    platform::Routine playMusic3();
    platform::Routine playMusic4();

private:
    // Starts the routine of track `index` (0 to 3) by its name.
    void StartTrack(int index);
    platform::Routine PlayTrack(int index);
    void PlayEffect(platform::AudioClip& clip);
};
