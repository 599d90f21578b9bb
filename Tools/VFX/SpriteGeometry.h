#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Math.h"

namespace Tools::VFX {

// A sprite's own mesh: its outline vertices in world units around its pivot, their texture
// coordinates (v up) and its triangles. The engine's sprites are rectangles, so the outline
// is the rectangle's four corners from the bottom left, counter-clockwise.
struct SpriteGeometry {
    std::vector<Engine::Scene::Vec2> vertices;
    std::vector<Engine::Scene::Vec2> uv;
    std::vector<std::uint16_t> triangles;

    static SpriteGeometry Of(const Engine::Render::Sprite& sprite);
};

}  // namespace Tools::VFX
