#pragma once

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

private:
    struct Uploaded {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        const Texture* source = nullptr;
    };
    SDL_Texture* Upload(const Texture& texture);

    SDL_Renderer* _renderer;
    std::unordered_map<std::uint64_t, Uploaded> _uploaded;
    std::vector<std::uint8_t> _lastFrame;
};

}  // namespace Engine::Render
