#pragma once

#include <memory>
#include <unordered_map>

#include "Engine/Render/RenderBackend.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine::Render {

// Draws through an SDL renderer (hardware, or software under the offscreen and dummy
// video drivers). Textures are uploaded on first use and again when their pixels change.
class SdlBackend final : public IRenderBackend {
public:
    explicit SdlBackend(SDL_Renderer* renderer);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    int Width() const override;
    int Height() const override;
    void BeginFrame(Rgba8 clear) override;
    void DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                      std::span<const int> indices) override;
    void SetClip(std::optional<IntRect> clip) override;
    void EndFrame() override;
    bool ReadPixels(std::vector<std::uint8_t>& rgba) override;
    // Drops uploaded copies of textures that no longer exist.
    void ReleaseUnused(const std::vector<std::uint64_t>& liveIds);
    // Uploaded copies held now. Those of textures owned by shared pointers are dropped at
    // the end of a frame once the texture is gone, so that textures made while the game
    // runs (a glyph of a new size, a view's painted shape) do not pile up in video memory.
    std::size_t UploadedCount() const { return _uploaded.size(); }

private:
    struct Uploaded {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        // Empty for a texture not owned by a shared pointer: that copy stays until the end.
        std::weak_ptr<const Texture> source;
        bool watched = false;
    };
    SDL_Texture* Upload(const Texture& texture);
    void DropReleased();

    SDL_Renderer* _renderer;
    std::unordered_map<std::uint64_t, Uploaded> _uploaded;
    std::vector<std::uint8_t> _lastFrame;
    // Uploaded copies at the last sweep: the next one runs once enough were added, or after
    // a while, so that a frame pays for it rarely.
    std::size_t _sweptAt = 0;
    int _framesSinceSweep = 0;
};

}  // namespace Engine::Render
