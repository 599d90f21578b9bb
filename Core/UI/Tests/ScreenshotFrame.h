#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <string>

#include "Engine/Render/Texture.h"
#include "Engine/Render/Vertex.h"

namespace ScreenshotTesting {

// Colours alike within the tolerance on each channel (alpha ignored).
inline bool Near(Engine::Render::Rgba8 a, Engine::Render::Rgba8 b, int tolerance = 14) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// A screenshot of the hidden 540 x 960 test window (half the reference resolution).
class Frame {
public:
    explicit Frame(const std::string& path) : _texture(Engine::Render::Texture::Load(path)) {}
    bool Valid() const { return _texture && _texture->Width() == 540 && _texture->Height() == 960; }
    Engine::Render::Rgba8 At(int x, int yFromTop) const {
        std::size_t i = (static_cast<std::size_t>(yFromTop) * 540 + x) * 4;
        const auto& p = _texture->Pixels();
        return Engine::Render::Rgba8{p[i], p[i + 1], p[i + 2], p[i + 3]};
    }

private:
    std::shared_ptr<Engine::Render::Texture> _texture;
};

}  // namespace ScreenshotTesting
