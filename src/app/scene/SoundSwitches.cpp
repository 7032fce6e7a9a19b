/*
 * Names the clips of the AudioUnit and adds the music and sound switches to the settings panel.
 * Both switches start on, and each change is passed to the AudioUnit as a plain call without the
 * new state.
 */
#include "app/scene/SoundSwitches.h"

#include "app/scene/Drawing.h"
#include "interface/AudioUnit.h"

namespace app {

using platform::ScreenObject;

namespace {

void NameClips(AudioUnit& a) {
    a.audioClipMusic1.name = "music1";
    a.audioClipMusic2.name = "music2";
    a.audioClipMusic3.name = "music3";
    a.audioClipMusic4.name = "music4";
    a.audioClip1.name = "click";
    a.audioClip2.name = "close";
    a.audioClip3.name = "toggle";
    a.audioClip4.name = "switch";
    a.audioClip5.name = "cash";
    a.audioClip6.name = "reward";
    a.audioClip7.name = "upgrade";
    a.audioClip8.name = "chime";
    // The long tracks are read from their files as they play.
    a.musicSource.stream = true;
    a.musicSource.volume = 0.6f;
}

// Both switches are 290 wide at x -155 and 155, so they span -300 to -10 and 10 to 300.
platform::Toggle* Switch(ScreenObject& settings, const std::string& name, float x, const std::string& caption) {
    ScreenObject* box = Box(&settings, name, {x, -460.0f}, {290.0f, 110.0f}, kDetail);
    platform::Toggle* t = box->AddToggle();
    // Sets the starting state without running listeners, as nothing has been switched by the
    // player yet.
    t->SetIsOnWithoutNotify(true);
    Label(box, "Caption", {45.0f, 0.0f}, {190.0f, 110.0f}, caption, 38.0f, platform::Text::Align::Left);
    return t;
}

}  // namespace

SoundSwitchesView BuildSoundSwitches(ScreenObject& settings, AudioUnit& audio) {
    NameClips(audio);
    SoundSwitchesView v;
    v.musicToggle = Switch(settings, "MusicMuteToggle", -155.0f, "Music");
    v.musicToggle->AddListener([a = &audio](bool) { a->MusicMute(); });
    v.soundToggle = Switch(settings, "SoundMuteToggle", 155.0f, "Sounds");
    // The switch clicks as it turns the effects back on.
    v.soundToggle->AddListener([a = &audio](bool) {
        // The order matters: asking for the clip first would do so while the effects are still
        // muted.
        a->SoundMute();
        a->playClip4();
    });
    return v;
}

}  // namespace app
