#pragma once

#include <memory>
#include <span>

#include "Engine/Scene/Math.h"
#include "Game/Quillon/Mechanics/Teleport/TeleportMechanic.h"
#include "Game/Quillon/Model/MechanicSpot.h"

namespace Game::Quillon {

// The partner of the teleport at `position`: the first other teleport of its group among
// `teleports`, the board's teleports in grid spot order. Levels are refused at load when a
// teleport has no partner, so none here is a fault: it throws "Teleport at (x, y) of
// GroupN has no partner".
const MechanicSpot<TeleportMechanic>& FindTeleportPartner(
    std::span<const MechanicSpot<TeleportMechanic>> teleports,
    const std::shared_ptr<TeleportMechanic>& teleport, Engine::Scene::Vec2Int position);

}  // namespace Game::Quillon
