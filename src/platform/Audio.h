#pragma once
// Audio: clips by name (files under assets/sounds) played through audio sources. A source plays one
// clip at a time (a new Play cuts the previous one); mute silences it without stopping it. The
// window backend plays them through SDL2_mixer; headless, a source only tracks its state. A
// streamed source (long music) is read from its file as it plays instead of loaded whole; the
// window has room for one such source.
#include <string>

namespace platform {

struct AudioClip {
    std::string name;
};

class AudioSource;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void Play(AudioSource& source) = 0;
    virtual void Stop(AudioSource& source) = 0;
    virtual void Refresh(AudioSource& source) = 0;  // mute or volume changed
};

class AudioSource {
public:
    AudioClip* clip = nullptr;
    bool loop = false;
    bool stream = false;
    float volume = 1.0f;

    bool mute() const { return mute_; }
    void SetMute(bool m);
    void SetVolume(float v);
    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    int playCount() const { return playCount_; }  // how many times Play started a clip

    // Set by the window; null headless.
    static inline AudioBackend* backend = nullptr;
    void* backendData = nullptr;  // the backend's own handle (for example a mixer channel)
    void MarkStopped() { playing_ = false; }  // the backend saw the clip end

private:
    bool mute_ = false;
    bool playing_ = false;
    int playCount_ = 0;
};

}  // namespace platform
