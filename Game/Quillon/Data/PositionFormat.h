#pragma once

#include <string>

#include "Engine/Scene/Math.h"

namespace Game::Quillon {

// A grid position written as "(x, y)", as in messages and ToString texts.
std::string FormatPosition(Engine::Scene::Vec2Int position);

}  // namespace Game::Quillon
