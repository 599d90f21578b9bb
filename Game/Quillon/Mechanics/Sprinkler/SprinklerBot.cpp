/*
 * Steps through the ring of offsets, one per elapsed interval.
 */
#include "Game/Quillon/Mechanics/Sprinkler/SprinklerBot.h"

namespace Game::Quillon {

Engine::Scene::Vec2Int SprinklerBot::CreateNextPosition() {
    // Starts at -1, so the first call gives index 0; after 23 it wraps to 0.
    _positionIndex = (_positionIndex + 1) % static_cast<int>(Positions.size());
    return Positions[static_cast<std::size_t>(_positionIndex)];
}

SprinklerTickResult SprinklerBot::Tick(float delta) {
    _actionTimer += delta;
    if (_actionTimer < ACTION_INTERVAL) return {};
    _actionTimer -= ACTION_INTERVAL;
    const Engine::Scene::Vec2Int offset = CreateNextPosition();
    // The index has already advanced, so listeners get the offset after the one sprayed now.
    _onChangeDirection.Invoke(CurrentTargetOffset());
    return {true, Position() + offset};
}

}  // namespace Game::Quillon
