/*
 * Draws frames through an SDL renderer it does not own, keeping one uploaded copy per texture id.
 * DrawGeometry gets the copy from Upload, which makes it or rewrites it when the texture's version
 * differs. EndFrame lifts the clip and now and then has DropReleased destroy copies whose texture
 * is gone; it does not present the frame. The SDL renderer must outlive this object, whose
 * destructor still destroys textures through it.
 */
#include "Engine/Render/SdlBackend.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <unordered_set>

#include "Engine/Log/Log.h"
#include "Engine/Render/RendererInfo.h"

namespace Engine::Render {

SdlBackend::SdlBackend(SDL_Renderer* renderer) : _renderer(renderer) {
    // Applies to untextured geometry only; textured geometry blends by the mode Upload sets on its
    // texture.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    // Both sides must fit, so the smaller limit is the one every texture can use.
    if (SDL_GetRendererInfo(_renderer, &info) == 0)
        RendererInfo::SetMaxTextureSize(std::min(info.max_texture_width, info.max_texture_height));
}

SdlBackend::~SdlBackend() {
    for (auto& [id, uploaded] : _uploaded) SDL_DestroyTexture(uploaded.texture);
}

int SdlBackend::Width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return w;
}

int SdlBackend::Height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return h;
}

void SdlBackend::BeginFrame(Rgba8 clear) {
    ResetCounts();
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(_renderer);
}

SDL_Texture* SdlBackend::Upload(const Texture& texture) {
    // The lookup inserts an empty entry for a new id, which is why a failed creation erases it
    // again.
    auto& entry = _uploaded[texture.Id()];
    if (entry.texture && entry.version == texture.Version()) return entry.texture;
    if (!entry.texture) {
        entry.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                          texture.Width(), texture.Height());
        if (!entry.texture) {
            Engine::Log::Error(fmt::format("[Render] Unable to create a texture: {}", SDL_GetError()));
            _uploaded.erase(texture.Id());
            return nullptr;
        }
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    }
    // A newer version goes into the same SDL texture, whose size was fixed at creation. The pitch
    // is four bytes per pixel.
    SDL_UpdateTexture(entry.texture, nullptr, texture.Pixels().data(), texture.Width() * 4);
    entry.version = texture.Version();
    entry.source = texture.weak_from_this();
    // An empty weak pointer also counts as expired, so this flag tells a texture that was never
    // shared from one that has since been destroyed.
    entry.watched = !entry.source.expired();
    return entry.texture;
}

void SdlBackend::DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                              std::span<const int> indices) {
    if (vertices.empty() || indices.empty()) return;
    // The cast below hands our vertices to SDL without copying, so size and field offsets have to
    // agree.
    static_assert(sizeof(Vertex) == sizeof(SDL_Vertex), "vertex layouts must match");
    static_assert(offsetof(Vertex, color) == offsetof(SDL_Vertex, color), "vertex layouts must match");
    static_assert(offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord), "vertex layouts must match");
    // If the upload fails, the triangles are still drawn, in their plain vertex colours.
    SDL_Texture* sdlTexture = texture ? Upload(*texture) : nullptr;
    SDL_RenderGeometry(_renderer, sdlTexture, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                       static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()));
    CountDraw(indices.size());
}

void SdlBackend::SetClip(std::optional<IntRect> clip) {
    if (!clip) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    SDL_Rect rect{clip->x, clip->y, clip->width, clip->height};
    SDL_RenderSetClipRect(_renderer, &rect);
}

void SdlBackend::EndFrame() {
    SDL_RenderSetClipRect(_renderer, nullptr);
    constexpr int SweepFrames = 60;
    constexpr std::size_t SweepGrowth = 64;
    // With 10 copies left by the last sweep, the next runs once 74 are held or 60 frames have
    // ended, whichever comes first.
    if (++_framesSinceSweep >= SweepFrames || _uploaded.size() >= _sweptAt + SweepGrowth) DropReleased();
}

void SdlBackend::DropReleased() {
    for (auto it = _uploaded.begin(); it != _uploaded.end();) {
        if (it->second.watched && it->second.source.expired()) {
            SDL_DestroyTexture(it->second.texture);
            it = _uploaded.erase(it);
        } else {
            ++it;
        }
    }
    _sweptAt = _uploaded.size();
    _framesSinceSweep = 0;
}

bool SdlBackend::ReadPixels(std::vector<std::uint8_t>& rgba) {
    int w = Width(), h = Height();
    rgba.assign(static_cast<std::size_t>(w) * h * 4, 0);
    // On failure the buffer keeps its full size, filled with zeros by the assign above.
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4) != 0) {
        Engine::Log::Error(fmt::format("[Render] Unable to read the frame: {}", SDL_GetError()));
        return false;
    }
    return true;
}

void SdlBackend::ReleaseUnused(const std::vector<std::uint64_t>& liveIds) {
    std::unordered_set<std::uint64_t> live(liveIds.begin(), liveIds.end());
    for (auto it = _uploaded.begin(); it != _uploaded.end();) {
        // Goes by id alone, so copies that DropReleased never touches can go too. A texture left
        // out of the list by its caller is simply uploaded again when next drawn.
        if (!live.count(it->first)) {
            SDL_DestroyTexture(it->second.texture);
            it = _uploaded.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Engine::Render
