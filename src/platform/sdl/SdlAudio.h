#pragma once
// Audio sources through SDL2_mixer: a clip name is <folder>/<name>.ogg (or .wav), in the first of
// the sound folders that has it. A clip without a file is a warning, logged once, and plays as
// silence; an audio device that cannot open leaves the whole game silent (logged once), never
// stopped. A streamed source (the music) plays through the mixer's one music stream, read from
// its file as it plays; the other sources play loaded clips on channels of their own.
#include <SDL_mixer.h>

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Audio.h"

namespace platform::sdl {

class SdlAudio : public AudioBackend {
public:
    explicit SdlAudio(std::vector<std::string> soundDirs);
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
    // The file of a clip, or empty (warned once for each clip).
    std::string FileOf(const std::string& name);
    Mix_Chunk* Clip(const std::string& name);
    Mix_Music* Stream(const std::string& name);
    void PlayStream(AudioSource& source);
    static int ChannelOf(const AudioSource& source);
    static int VolumeOf(const AudioSource& source);
    void ApplyVolume(const AudioSource& source, int channel);

    std::vector<std::string> soundDirs_;
    bool open_ = false;
    std::unordered_map<std::string, std::string> files_;
    std::unordered_map<std::string, Mix_Chunk*> clips_;  // null: no file or unreadable
    std::unordered_map<std::string, Mix_Music*> streams_;
    AudioSource* streaming_ = nullptr;                   // the source on the music stream
    std::map<int, AudioSource*> playing_;                // mixer channel -> the source on it
};

}  // namespace platform::sdl
