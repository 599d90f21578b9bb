/*
 * Models a locked rectangle that holds the mechanics it covers until it is opened. GetPoints lists
 * the rectangle's offsets, TrySuckMechanic stores a mechanic under such an offset, and TakeContent
 * gives the pairs away for the controller to put back. The lock itself does no board work; SetFree
 * just sets a flag and raises a signal.
 */
#include "Game/Quillon/Mechanics/AdPlaceLock/AdPlaceLockMechanic.h"

#include <fmt/format.h>

#include "Game/Quillon/Mechanics/Catwalk/CatwalkMechanic.h"
#include "Game/Quillon/Mechanics/Cherry/CherryMechanic.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanic.h"
#include "Game/Quillon/Mechanics/Teleport/TeleportMechanic.h"

namespace Game::Quillon {

std::string AdPlaceLockMechanic::ToString() const {
    return fmt::format("[AdPlaceLockMechanic(Position=({}, {}), Size=({}, {}))]", _position.x, _position.y,
                       _size.x, _size.y);
}

std::vector<Engine::Scene::Vec2Int> AdPlaceLockMechanic::GetPoints() const {
    std::vector<Vec2Int> points;
    for (int x = 0; x < _size.x; ++x)
        for (int y = 0; y < _size.y; ++y) points.push_back({x, y});
    return points;
}

std::vector<Engine::Scene::Vec2Int> AdPlaceLockMechanic::GetAbsolutePoints() const {
    std::vector<Vec2Int> points = GetPoints();
    // With origin (4, 2) the offset (1, 2) becomes (5, 4).
    for (Vec2Int& point : points) point = point + _position;
    return points;
}

bool AdPlaceLockMechanic::TrySuckMechanic(
    const std::shared_ptr<Game::Interface::Quillon::ICellMechanic>& mechanic, Vec2Int offset) {
    const auto* raw = mechanic.get();
    // A null or refused mechanic returns false with the content unchanged.
    if (!raw || dynamic_cast<const AdPlaceLockMechanic*>(raw) || dynamic_cast<const CatwalkMechanic*>(raw) ||
        dynamic_cast<const PlayerMechanic*>(raw) || dynamic_cast<const TeleportMechanic*>(raw) ||
        dynamic_cast<const CherryMechanic*>(raw)) {
        return false;
    }
    _content.emplace_back(offset, mechanic);
    return true;
}

std::vector<AdPlaceLockMechanic::Spot> AdPlaceLockMechanic::TakeContent() {
    std::vector<Spot> content = std::move(_content);
    // A moved-from vector has no promised content, so clear makes a second call return nothing.
    _content.clear();
    return content;
}

void AdPlaceLockMechanic::SetFree() {
    _isFree = true;
    _onStateChanged.Invoke();
}

}  // namespace Game::Quillon
