#pragma once

#include <string_view>
#include <vector>

#include "Engine/Scene/Math.h"
#include "Game/Quillon/BaseCellMechanic.h"
#include "Game/Quillon/MechanicProperties.h"

namespace Game::Quillon {

// A pick-up on a cell that fires when the cleaner piece (or a booster-activating mark)
// reaches it. The common life is kept here; each kind adds its effect in its controller.
class BoosterMechanic : public BaseCellMechanic {
public:
    enum class State { Idle = 0, Activated = 1, Recharging = 2 };

    Game::Interface::Quillon::CellMechanicProperty Properties() const override {
        return MechanicProperties::Pickup;
    }

    virtual std::string_view AnalyticsName() const = 0;

    Engine::Scene::Vec2Int Position{};
    bool IsInfinite = false;
    bool FixedPosition = false;
    float RespawnDelay = 0.f;
    std::vector<Engine::Scene::Vec2Int> RespawnPositions;
    int RespawnLimit = 0;

    State CurrentState() const { return _state; }
    void SetState(State state) { _state = state; }
    // Fired and not yet left by whatever fired it.
    bool IsActive() const { return _active; }
    void SetActive(bool active) { _active = active; }

private:
    State _state = State::Idle;
    bool _active = false;
};

}  // namespace Game::Quillon
