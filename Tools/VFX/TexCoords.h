#pragma once

#include <vector>

#include "Engine/Scene/Math.h"

namespace Tools::VFX {

// One extra texture-coordinate set of a custom sprite, given in one of the three widths.
struct TexCoords {
    std::vector<Engine::Scene::Vec2> Uv2;
    std::vector<Engine::Scene::Vec3> Uv3;
    std::vector<Engine::Scene::Vec4> Uv4;
};

}  // namespace Tools::VFX
