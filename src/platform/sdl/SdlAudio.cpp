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
}  // namespace

SdlAudio::SdlAudio(std::string soundDir) : soundDir_(std::move(soundDir)) {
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
    open_ = true;
}

SdlAudio::~SdlAudio() {
    // The sources may be gone by now (ForgetSources runs before the scene goes): never touch them.
    playing_.clear();
    if (open_) Mix_HaltChannel(-1);
    for (auto& [name, chunk] : clips_) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    if (open_) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

int SdlAudio::ChannelOf(const AudioSource& source) {
    return static_cast<int>(reinterpret_cast<std::intptr_t>(source.backendData)) - 1;
}

Mix_Chunk* SdlAudio::Clip(const std::string& name) {
    auto it = clips_.find(name);
    if (it != clips_.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    std::string found;
    for (const char* ext : {".ogg", ".wav"}) {
        std::string path = soundDir_ + "/" + name + ext;
        if (FileExists(path)) {
            found = path;
            break;
        }
    }
    if (found.empty()) {
        Log::Warning("no sound file for the clip \"" + name + "\" in " + soundDir_);
    } else {
        chunk = Mix_LoadWAV(found.c_str());
        if (!chunk) Log::Warning("cannot read the sound " + found + ": " + Mix_GetError());
    }
    clips_[name] = chunk;
    return chunk;
}

void SdlAudio::ApplyVolume(const AudioSource& source, int channel) {
    float v = source.mute() ? 0.0f : std::clamp(source.volume, 0.0f, 1.0f);
    Mix_Volume(channel, static_cast<int>(v * MIX_MAX_VOLUME + 0.5f));
}

void SdlAudio::Play(AudioSource& source) {
    if (!source.clip) return;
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
    if (auto it = playing_.find(channel); it != playing_.end()) it->second->backendData = nullptr;
    playing_[channel] = &source;
    source.backendData = reinterpret_cast<void*>(static_cast<std::intptr_t>(channel + 1));
    ApplyVolume(source, channel);
}

void SdlAudio::Stop(AudioSource& source) {
    int channel = ChannelOf(source);
    source.backendData = nullptr;
    if (channel < 0) return;
    playing_.erase(channel);
    if (open_) Mix_HaltChannel(channel);
}

void SdlAudio::Refresh(AudioSource& source) {
    int channel = ChannelOf(source);
    if (channel >= 0 && open_) ApplyVolume(source, channel);
}

void SdlAudio::Poll() {
    if (!open_) return;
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
    for (auto& [channel, source] : playing_) {
        source->backendData = nullptr;
        if (open_) Mix_HaltChannel(channel);
    }
    playing_.clear();
}

}  // namespace platform::sdl
