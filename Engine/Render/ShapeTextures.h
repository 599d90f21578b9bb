#pragma once

#include <memory>

#include "Engine/Render/Texture.h"
#include "Engine/Render/Vertex.h"

namespace Engine::Render {

// Anti-aliased placeholder art drawn from simple shapes, so that the game needs no
// third-party images.
struct ShapeTextures {
    // A rounded rectangle with an optional rim of another colour.
    static std::shared_ptr<Texture> RoundedRect(int width, int height, float radius, Rgba8 fill,
                                                Rgba8 rim = {}, float rimWidth = 0.f);
    static std::shared_ptr<Texture> Circle(int diameter, Rgba8 fill, Rgba8 rim = {}, float rimWidth = 0.f);
    // A diamond (square turned 45 degrees).
    static std::shared_ptr<Texture> Diamond(int size, Rgba8 fill, Rgba8 rim = {}, float rimWidth = 0.f);
    // A five-pointed star.
    static std::shared_ptr<Texture> Star(int size, Rgba8 fill, Rgba8 rim = {}, float rimWidth = 0.f);
};

}  // namespace Engine::Render
