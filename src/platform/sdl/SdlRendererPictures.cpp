// The window drawer's pictures: loaded the first time they show (a PNG under the assets, or a
// glyph of the colour emoji font), with the copies the software renderer draws from: scaled to
// each drawn size, premultiplied, and turned by each angle a sway comes back to.
#include <SDL_image.h>

#include <cmath>

#include "platform/Log.h"
#include "platform/sdl/SdlRenderer.h"

namespace platform::sdl {

namespace {

// As the software renderer scales: the whole picture stretched smoothly to w x h, without
// blending. Null when it cannot be made; the caller frees it.
SDL_Surface* Stretched(SDL_Surface& pixels, int w, int h) {
    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (scaled && SDL_SoftStretchLinear(&pixels, nullptr, scaled, nullptr) != 0) {
        SDL_FreeSurface(scaled);
        scaled = nullptr;
    }
    return scaled;
}

}  // namespace

SDL_Texture* SdlRenderer::SizedCopy(Picture& picture, const SDL_FRect& dst) {
    if (!presized_ || !picture.pixels) return nullptr;
    // The software renderer draws a picture at the size its rectangle truncates to.
    const int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
    if (w <= 0 || h <= 0 || (w == picture.w && h == picture.h)) return nullptr;
    auto [it, added] = picture.sized.try_emplace({w, h});
    SizedTexture& copy = it->second;
    copy.lastUsed = frame_;
    if (!added) return copy.texture;
    SDL_Surface* scaled = Stretched(*picture.pixels, w, h);
    if (!scaled) return nullptr;
    copy.texture = SDL_CreateTextureFromSurface(renderer_, scaled);
    if (copy.texture) SDL_SetTextureBlendMode(copy.texture, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(scaled);
    return copy.texture;
}

const std::uint32_t* SdlRenderer::PremultipliedPixels(Picture& picture, const SDL_FRect& dst, int& w, int& h) {
    if (!picture.pixels) return nullptr;
    w = static_cast<int>(dst.w);
    h = static_cast<int>(dst.h);
    if (w <= 0 || h <= 0) return nullptr;
    if (w == picture.w && h == picture.h) {
        if (picture.premultiplied.empty()) picture.premultiplied = Premultiply(*picture.pixels);
        return picture.premultiplied.data();
    }
    // Kept with the scaled copy of that size (SizedCopy makes it first), scaled as it is.
    auto it = picture.sized.find({w, h});
    if (it == picture.sized.end()) return nullptr;
    std::vector<std::uint32_t>& out = it->second.premultiplied;
    if (out.empty()) {
        if (SDL_Surface* scaled = Stretched(*picture.pixels, w, h)) {
            out = Premultiply(*scaled);
            SDL_FreeSurface(scaled);
        }
    }
    return out.empty() ? nullptr : out.data();
}

const TurnedPixels* SdlRenderer::TurnedCopy(Picture& picture, const SDL_FRect& dst, float degrees) {
    // Turned to the nearest quarter of a degree and drawn at whole pixels, as SDL draws: a sway
    // comes back to the same few turns, each turned once.
    const int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
    const int quarters = static_cast<int>(std::lround(degrees * 4.0f));
    auto [it, added] = picture.turned.try_emplace({w, h, quarters});
    it->second.lastUsed = frame_;
    if (added) {
        int pw = 0, ph = 0;
        if (const std::uint32_t* pixels = PremultipliedPixels(picture, dst, pw, ph)) {
            it->second.pixels = Turn(pixels, pw, ph, static_cast<float>(quarters) / 4.0f);
        }
    }
    return it->second.pixels.pixels.empty() ? nullptr : &it->second.pixels;
}

void SdlRenderer::EvictUnusedSizes() {
    // A picture that grows and shrinks is drawn at a new size every frame: drop the sizes that
    // have not shown lately, and the turns not drawn for a few sways.
    for (auto& [key, picture] : sprites_) {
        std::erase_if(picture.turned, [this](const auto& entry) { return entry.second.lastUsed + 600 < frame_; });
        for (auto it = picture.sized.begin(); it != picture.sized.end();) {
            if (it->second.lastUsed + 120 < frame_) {
                if (it->second.texture) SDL_DestroyTexture(it->second.texture);
                it = picture.sized.erase(it);
            } else {
                ++it;
            }
        }
    }
}

SdlRenderer::Picture* SdlRenderer::SpriteTexture(const std::string& sprite) {
    auto it = sprites_.find(sprite);
    if (it != sprites_.end()) return &it->second;
    Picture entry;
    SDL_Surface* surface = nullptr;
    if (sprite.rfind("emoji:", 0) == 0) {
        std::string glyph = sprite.substr(6);
        if (emojiFont_ && !glyph.empty()) {
            surface = TTF_RenderUTF8_Blended(emojiFont_, glyph.c_str(), SDL_Color{255, 255, 255, 255});
        }
    } else {
        std::string path = assetDir_ + "/" + sprite + ".png";
        SDL_RWops* probe = SDL_RWFromFile(path.c_str(), "rb");
        if (probe) {
            SDL_RWclose(probe);
            surface = IMG_Load(path.c_str());
            if (!surface) Log::Warning("cannot read the picture " + path + ": " + IMG_GetError());
        }
    }
    if (surface) {
        entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        entry.w = surface->w;
        entry.h = surface->h;
        if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        // Kept for the scaled copies, in the format the renderer scales in.
        if (entry.texture && presized_) {
            entry.pixels = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
            if (entry.pixels) SDL_SetSurfaceBlendMode(entry.pixels, SDL_BLENDMODE_NONE);
        }
        SDL_FreeSurface(surface);
    }
    return &sprites_.emplace(sprite, std::move(entry)).first->second;
}

}  // namespace platform::sdl
