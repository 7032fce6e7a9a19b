/*
 * Runs the music rotation and plays the effects. MusicStart picks a track, and from then on each
 * track's routine starts the next by name, so the rotation needs no outside clock. The table
 * kTracks holds what PlayTrack needs for each track, and its order is the playing order.
 */
#include "interface/AudioUnit.h"

#include "platform/Random.h"

// The table is shared by all instances, so clips are given as member pointers that PlayTrack
// applies to its own object. The first row hands over after 147 + 2 = 149 seconds.
const std::array<AudioUnit::Track, 4> AudioUnit::kTracks{{
    {"playMusic1", &AudioUnit::audioClipMusic1, 147.0f, 2.0f},
    {"playMusic2", &AudioUnit::audioClipMusic2, 136.0f, 3.0f},
    {"playMusic3", &AudioUnit::audioClipMusic3, 184.0f, 3.0f},
    {"playMusic4", &AudioUnit::audioClipMusic4, 240.0f, 3.0f},
}};

// ---------------------------------------------------------------------------------------------
// Music

void AudioUnit::MusicStart() {
    if (musicSource.mute()) return;
    StopAllMusic();
    const int r = platform::Random::Range(1, 5);
    StartTrack(r - 1);
}

// The playing clip goes on: only a new track replaces it.
void AudioUnit::StopAllMusic() {
    for (const Track& t : kTracks) StopRoutine(t.routine);
}

// The cases must follow the rows of kTracks, since each pairs a row's routine name with its
// method. An index outside 0 to 2 starts the fourth track.
void AudioUnit::StartTrack(int index) {
    switch (index) {
        case 0: StartRoutine(kTracks[0].routine, playMusic1()); break;
        case 1: StartRoutine(kTracks[1].routine, playMusic2()); break;
        case 2: StartRoutine(kTracks[2].routine, playMusic3()); break;
        default: StartRoutine(kTracks[3].routine, playMusic4()); break;
    }
}

platform::Routine AudioUnit::playMusic1() { return PlayTrack(0); }
platform::Routine AudioUnit::playMusic2() { return PlayTrack(1); }
platform::Routine AudioUnit::playMusic3() { return PlayTrack(2); }
platform::Routine AudioUnit::playMusic4() { return PlayTrack(3); }

platform::Routine AudioUnit::PlayTrack(int index) {
    const Track& track = kTracks[static_cast<std::size_t>(index)];
    // Leaves one track routine to drive the music. It skips its own name, as it would otherwise
    // stop itself before playing.
    for (const Track& other : kTracks) {
        if (&other != &track) StopRoutine(other.routine);
    }
    musicSource.clip = &(this->*track.clip);
    musicSource.Play();
    // Timed by the table and not by the source, so a length that differs from its clip cuts the
    // music or adds silence.
    co_await platform::Wait(track.length);
    co_await platform::Wait(track.gap);
    // Wraps round: after index 3 comes (3 + 1) % 4 = 0.
    StartTrack((index + 1) % 4);
}

// ---------------------------------------------------------------------------------------------
// The settings' switches

void AudioUnit::SoundMute() { audioSource.SetMute(!audioSource.mute()); }

void AudioUnit::MusicMute() { musicSource.SetMute(!musicSource.mute()); }

// ---------------------------------------------------------------------------------------------
// Effects

void AudioUnit::PlayEffect(platform::AudioClip& clip) {
    audioSource.clip = &clip;
    audioSource.Play();
}

void AudioUnit::playClip1() { PlayEffect(audioClip1); }
void AudioUnit::playClip2() { PlayEffect(audioClip2); }
void AudioUnit::playClip3() { PlayEffect(audioClip3); }
void AudioUnit::playClip4() { PlayEffect(audioClip4); }
void AudioUnit::playClip5() { PlayEffect(audioClip5); }
void AudioUnit::playClip6() { PlayEffect(audioClip6); }
void AudioUnit::playClip7() { PlayEffect(audioClip7); }
void AudioUnit::playClip8() { PlayEffect(audioClip8); }
