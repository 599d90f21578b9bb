#pragma once

#include <map>

#include "Engine/Scene/Math.h"

namespace Game::Quillon {

// Teleport cell to the cell of its partner.
using TeleportPairs = std::map<Engine::Scene::Vec2Int, Engine::Scene::Vec2Int>;

}  // namespace Game::Quillon
