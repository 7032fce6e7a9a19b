#pragma once
// Music and sound effects: the music source and the effects source. The clips and their playing
// come with the sound feature; the sources and their mute state are here already (saved).
#include "platform/Audio.h"
#include "platform/Component.h"

class AudioUnit : public platform::Component {
public:
    platform::AudioSource musicSource;
    platform::AudioSource audioSource;  // the effects
    void StopAllMusic() {}  // TODO(pending): stop every music clip
    void MusicStart() {}    // TODO(pending): start the music of the current zoo
    void playClip1() {}     // TODO(pending): the sub-panel and tab click
    void playClip2() {}     // TODO(pending): the panel-close effect
    void playClip3() {}     // TODO(pending): the bottom-bar toggle effect
    void playClip5() {}     // TODO(pending): the cash-gift effect
    void playClip6() {}     // TODO(pending): the zoo-sale effect
    void playClip7() {}     // TODO(pending): the rare-animal slot and statue effect
    void playClip8() {}     // TODO(pending): the gift-offered chime
};
