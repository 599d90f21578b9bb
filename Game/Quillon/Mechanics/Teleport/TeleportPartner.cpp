/*
 * Finds a teleport's other end by a linear search.
 */
#include "Game/Quillon/Mechanics/Teleport/TeleportPartner.h"

#include <stdexcept>

#include <fmt/format.h>

#include "Game/Quillon/Data/PositionFormat.h"

namespace Game::Quillon {

const MechanicSpot<TeleportMechanic>& FindTeleportPartner(
    std::span<const MechanicSpot<TeleportMechanic>> teleports,
    const std::shared_ptr<TeleportMechanic>& teleport, Engine::Scene::Vec2Int position) {
    for (const auto& other : teleports) {
        // Compares pointers, so a teleport never pairs with itself. The returned reference points
        // into the caller's span.
        if (other.Mechanic != teleport && other.Mechanic->GroupType() == teleport->GroupType()) return other;
    }
    // The enum starts at 0, so adding 1 prints Group1 for value 0.
    throw std::runtime_error(fmt::format("Teleport at {} of Group{} has no partner", FormatPosition(position),
                                         static_cast<int>(teleport->GroupType()) + 1));
}

}  // namespace Game::Quillon
