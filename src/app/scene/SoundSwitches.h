#pragma once
// The sound of the scene: the music tracks and effect clips of the audio unit (files of the same
// names under the sounds folder), and the settings panel's two switches for music and effects,
// on while their source plays.
#include <string>

#include "platform/ScreenObject.h"
#include "platform/Toggle.h"

class AudioUnit;

namespace app {

struct SoundSwitchesView {
    platform::Toggle* musicToggle = nullptr;
    platform::Toggle* soundToggle = nullptr;

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        visit("musicToggle", musicToggle);
        visit("soundToggle", soundToggle);
    }
};

// `settings` is the settings panel's root.
SoundSwitchesView BuildSoundSwitches(platform::ScreenObject& settings, AudioUnit& audioUnit);

}  // namespace app
