#pragma once

#include <string_view>
#include <vector>

#include "Engine/Scene/Math.h"
#include "Game/Quillon/Mechanics/Booster/BoosterTickResult.h"
#include "Game/Quillon/Mechanics/MechanicProperties.h"
#include "Game/Quillon/Model/BaseCellMechanic.h"

namespace Game::Quillon {

// A pick-up on a cell that fires when the cleaner piece (or a booster-activating mark)
// reaches it. The model keeps the common life (stay, leave for good, or leave and come
// back after RespawnDelay); each kind adds its effect in its controller.
class BoosterMechanic : public BaseCellMechanic {
public:
    enum class State { Idle = 0, Activated = 1, Recharging = 2 };

    Game::Interface::Quillon::CellMechanicProperty Properties() const override {
        return MechanicProperties::Pickup;
    }

    virtual std::string_view AnalyticsName() const = 0;

    // The cell the booster is in, or the one it comes back to (board coordinates).
    Engine::Scene::Vec2Int Position{};
    // As a booster placed without further data: a permanent pad.
    bool IsInfinite = true;
    bool FixedPosition = true;
    // Below 1: the booster stays after an activation; else it leaves and is back after
    // this many seconds.
    float RespawnDelay = 0.f;
    // Level-file coordinates.
    std::vector<Engine::Scene::Vec2Int> RespawnPositions;
    int RespawnLimit = 0;

    State CurrentState() const { return _state; }
    bool IsActive() const { return _state == State::Activated; }
    // Not infinite and every use or return spent.
    bool IsDepleted() const { return !IsInfinite && _spawnedCount >= RespawnLimit; }
    int SpawnedCount() const { return _spawnedCount; }
    float CountdownTime() const { return _countdownTime; }

    // Touched while idle.
    void Activate();
    // No longer touched: ready for the next touch.
    void Deactivate();
    // Despawn in the tick of an activation that takes the booster off the board.
    BoosterTickResult TickIdle(float delta);
    // Spawn once the recharge countdown has run out.
    BoosterTickResult TickRecharge(float delta);
    // A return that found no cell: recharge again, the return not counted.
    void PostponeReturn();

private:
    float _countdownTime = 0.f;
    int _spawnedCount = 0;
    State _state = State::Idle;
};

}  // namespace Game::Quillon
