/*
 * Plays audio sources through SDL_mixer on two paths: a streamed source takes the single music
 * stream, the others get a mixer channel each. A source on a channel is recorded twice, in
 * playing_ and as a handle in its backendData, and the two are changed together. Play starts a
 * sound, Stop and Refresh act on it through that record, and Poll notices sounds that ended by
 * themselves. Files and loaded sounds are cached by clip name until destruction. Sources are held
 * by raw pointer, so ForgetSources has to run before they are destroyed.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

#include "platform/Log.h"

namespace platform::sdl {

namespace {
constexpr int kChannels = 32;

bool FileExists(const std::string& path) {
    SDL_RWops* f = SDL_RWFromFile(path.c_str(), "rb");
    if (!f) return false;
    SDL_RWclose(f);
    return true;
}

// A clip's sound read once from its file (null, warned, when there is none or it cannot be read).
template <class Sound, class Load>
Sound* LoadOnce(std::unordered_map<std::string, Sound*>& cache, const std::string& name, const std::string& file,
                Load load) {
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    Sound* sound = file.empty() ? nullptr : load(file.c_str());
    if (!file.empty() && !sound) Log::Warning("cannot read the sound " + file + ": " + Mix_GetError());
    // Null is stored too, so a clip that failed is neither tried nor reported again.
    cache[name] = sound;
    return sound;
}
}  // namespace

SdlAudio::SdlAudio(std::vector<std::string> soundDirs) : soundDirs_(std::move(soundDirs)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("no audio, the game runs silent: ") + SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("no audio device, the game runs silent: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kChannels);
    // Set only when the device is open; the playback methods test it before they touch the mixer.
    open_ = true;
}

SdlAudio::~SdlAudio() {
    // The sources may be gone by now (ForgetSources runs before the scene goes): never touch them.
    playing_.clear();
    streaming_ = nullptr;
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    // Freed after playback has halted and before the mixer closes. Without a device both caches
    // are empty, because Play returns before it loads anything.
    for (auto& [name, chunk] : clips_) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    for (auto& [name, music] : streams_) {
        if (music) Mix_FreeMusic(music);
    }
    if (open_) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

// backendData holds the channel plus one, so that null can mean none: channel 0 is stored as 1,
// and null gives -1.
int SdlAudio::ChannelOf(const AudioSource& source) {
    return static_cast<int>(reinterpret_cast<std::intptr_t>(source.backendData)) - 1;
}

std::string SdlAudio::FileOf(const std::string& name) {
    if (auto it = files_.find(name); it != files_.end()) return it->second;
    std::string found;
    for (const std::string& dir : soundDirs_) {
        for (const char* ext : {".ogg", ".wav"}) {
            // Folder order beats extension order: with folders a and b, a/x.wav is chosen over
            // b/x.ogg. The first hit ends the probing.
            if (found.empty() && FileExists(dir + "/" + name + ext)) found = dir + "/" + name + ext;
        }
    }
    if (found.empty()) {
        std::string where;
        for (const std::string& dir : soundDirs_) where += (where.empty() ? "" : " or ") + dir;
        Log::Warning("no sound file for the clip \"" + name + "\" in " + where);
    }
    files_[name] = found;
    return found;
}

Mix_Chunk* SdlAudio::Clip(const std::string& name) {
    return LoadOnce(clips_, name, FileOf(name), [](const char* f) { return Mix_LoadWAV(f); });
}

Mix_Music* SdlAudio::Stream(const std::string& name) {
    return LoadOnce(streams_, name, FileOf(name), Mix_LoadMUS);
}

int SdlAudio::VolumeOf(const AudioSource& source) {
    const float v = source.mute() ? 0.0f : std::clamp(source.volume, 0.0f, 1.0f);
    // Adding 0.5 rounds to the nearest step: with the mixer's maximum of 128, a volume of 0.3
    // gives 38.9 and so 38.
    return static_cast<int>(v * MIX_MAX_VOLUME + 0.5f);
}

void SdlAudio::ApplyVolume(const AudioSource& source, int channel) { Mix_Volume(channel, VolumeOf(source)); }

// The new clip replaces whatever the stream played, for this source or another streamed one.
void SdlAudio::PlayStream(AudioSource& source) {
    if (!open_) return;
    Mix_HaltMusic();
    streaming_ = nullptr;
    Mix_Music* music = Stream(source.clip->name);
    if (!music || Mix_PlayMusic(music, source.loop ? -1 : 0) != 0) return;
    // Set only after the music has started, so Poll never takes a failed start for a clip that
    // ended.
    streaming_ = &source;
    Mix_VolumeMusic(VolumeOf(source));
}

void SdlAudio::Play(AudioSource& source) {
    if (!source.clip) return;
    if (source.stream) {
        PlayStream(source);
        return;
    }
    // One clip at a time per source: a new Play cuts the previous one.
    int previous = ChannelOf(source);
    if (previous >= 0 && open_) {
        playing_.erase(previous);
        Mix_HaltChannel(previous);
    }
    source.backendData = nullptr;
    if (!open_) return;  // silence; the source still counts as playing, as it does headless
    Mix_Chunk* chunk = Clip(source.clip->name);
    if (!chunk) return;
    int channel = Mix_PlayChannel(-1, chunk, source.loop ? -1 : 0);
    if (channel < 0) return;
    // The mixer may reuse a channel whose clip ended since the last Poll. Its earlier source must
    // lose the handle, or its Stop would halt the new sound.
    if (auto it = playing_.find(channel); it != playing_.end()) it->second->backendData = nullptr;
    playing_[channel] = &source;
    source.backendData = reinterpret_cast<void*>(static_cast<std::intptr_t>(channel + 1));
    ApplyVolume(source, channel);
}

void SdlAudio::Stop(AudioSource& source) {
    if (&source == streaming_) {
        streaming_ = nullptr;
        if (open_) Mix_HaltMusic();
        return;
    }
    int channel = ChannelOf(source);
    source.backendData = nullptr;
    if (channel < 0) return;
    // Taken out of the map so that Poll does not report a stopped source as ended.
    playing_.erase(channel);
    if (open_) Mix_HaltChannel(channel);
}

void SdlAudio::Refresh(AudioSource& source) {
    if (&source == streaming_) {
        if (open_) Mix_VolumeMusic(VolumeOf(source));
        return;
    }
    int channel = ChannelOf(source);
    if (channel >= 0 && open_) ApplyVolume(source, channel);
}

void SdlAudio::Poll() {
    if (!open_) return;
    // Stop clears streaming_, so silence found here means the music reached its end.
    if (streaming_ && !Mix_PlayingMusic()) {
        streaming_->MarkStopped();
        streaming_ = nullptr;
    }
    for (auto it = playing_.begin(); it != playing_.end();) {
        if (!Mix_Playing(it->first)) {
            it->second->backendData = nullptr;
            it->second->MarkStopped();
            it = playing_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlAudio::ForgetSources() {
    if (streaming_ && open_) Mix_HaltMusic();
    streaming_ = nullptr;
    for (auto& [channel, source] : playing_) {
        // Clearing the handle keeps a later Stop or Refresh on this source from reaching a channel
        // that by then plays something else.
        source->backendData = nullptr;
        if (open_) Mix_HaltChannel(channel);
    }
    playing_.clear();
}

}  // namespace platform::sdl
