#pragma once

#include <array>

#include "Engine/Runtime/Signal.h"
#include "Engine/Scene/Math.h"
#include "Game/Quillon/Mechanics/Bot/BotMechanic.h"

namespace Game::Quillon {

// The cell a sprinkler sprays, when one is due.
struct SprinklerTickResult {
    bool IsReady = false;
    Engine::Scene::Vec2Int Position{};
};

// A bot that never leaves its cell and dirties the cells of two rings around it, one per
// second, clockwise from above (inner ring first); y points up.
class SprinklerBot : public BotMechanic {
public:
    static constexpr float ACTION_INTERVAL = 1.0f;
    static constexpr std::array<Engine::Scene::Vec2Int, 24> Positions{{
        {0, 1},  {1, 1},   {1, 0},   {1, -1},  {0, -1}, {-1, -1}, {-1, 0}, {-1, 1},
        {0, 2},  {1, 2},   {2, 2},   {2, 1},   {2, 0},  {2, -1},  {2, -2}, {1, -2},
        {0, -2}, {-1, -2}, {-2, -2}, {-2, -1}, {-2, 0}, {-2, 1},  {-2, 2}, {-1, 2},
    }};

    float Speed() const override { return 0.f; }

    // The offset the sprinkler now aims at.
    Engine::Runtime::Signal<Engine::Scene::Vec2Int>& OnChangeDirection() { return _onChangeDirection; }
    // The next offset to be sprayed.
    Engine::Scene::Vec2Int CurrentTargetOffset() const {
        return Positions[static_cast<std::size_t>((_positionIndex + 1) % static_cast<int>(Positions.size()))];
    }
    // Advances the index and answers the offset it now stands on.
    Engine::Scene::Vec2Int CreateNextPosition();
    // At most one spray per tick; the rest of the interval carries over.
    SprinklerTickResult Tick(float delta);

private:
    Engine::Runtime::Signal<Engine::Scene::Vec2Int> _onChangeDirection;
    float _actionTimer = 0.f;
    int _positionIndex = -1;
};

}  // namespace Game::Quillon
