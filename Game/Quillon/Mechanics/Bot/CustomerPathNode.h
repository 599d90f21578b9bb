#pragma once

#include "Engine/Scene/Math.h"

namespace Game::Quillon {

// A node of a bot's path result.
struct CustomerPathNode {
    Engine::Scene::Vec2Int Position;
    bool IsTakeGoods = false;
    bool operator==(const CustomerPathNode&) const = default;
};

}  // namespace Game::Quillon
