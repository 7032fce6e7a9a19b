#pragma once
// Audio sources through SDL2_mixer: a clip name is assets/sounds/<name>.ogg (or .wav). A clip
// without a file is a warning, logged once, and plays as silence; an audio device that cannot
// open leaves the whole game silent, never stopped.
#include <SDL_mixer.h>

#include <map>
#include <string>
#include <unordered_map>

#include "platform/Audio.h"

namespace platform::sdl {

class SdlAudio : public AudioBackend {
public:
    explicit SdlAudio(std::string soundDir);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool deviceOpen() const { return open_; }

    void Play(AudioSource& source) override;
    void Stop(AudioSource& source) override;
    void Refresh(AudioSource& source) override;
    // Once a frame: sources whose clip has ended are told so.
    void Poll();
    // The scene is going away: its sources are forgotten (their clips are stopped).
    void ForgetSources();

private:
    Mix_Chunk* Clip(const std::string& name);
    static int ChannelOf(const AudioSource& source);
    void ApplyVolume(const AudioSource& source, int channel);

    std::string soundDir_;
    bool open_ = false;
    std::unordered_map<std::string, Mix_Chunk*> clips_;  // null: no file (warned once)
    std::map<int, AudioSource*> playing_;                // mixer channel -> the source on it
};

}  // namespace platform::sdl
