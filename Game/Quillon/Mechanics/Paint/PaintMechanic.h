#pragma once

#include "Engine/Scene/Math.h"
#include "Game/Quillon/Mechanics/MechanicProperties.h"
#include "Game/Quillon/Model/BaseCellMechanic.h"

namespace Game::Quillon {

// One paint mark of a bucket on one cell: it acts once its delay has run out, and then
// cleans its cell on every tick while it lies there.
class PaintMechanic final : public BaseCellMechanic {
public:
    PaintMechanic(Engine::Scene::Vec2Int position, float delay, bool activateBoosters)
        : _position(position), _delay(delay), _activateBoosters(activateBoosters) {}

    Game::Interface::Quillon::CellMechanicProperty Properties() const override {
        return _activateBoosters ? MechanicProperties::PaintActivatingBoosters : MechanicProperties::Paint;
    }

    Engine::Scene::Vec2Int Position() const { return _position; }
    float Delay() const { return _delay; }
    void SetDelay(float delay) { _delay = delay; }
    bool ActivateBoosters() const { return _activateBoosters; }
    bool IsActive() const { return _delay <= 0.f; }
    // Killing a bot does not keep a mark alive: it leaves with its victim.
    bool SelfDestroyed() const { return true; }

    // Counts the delay down, not below 0. Answers true on the tick that ended it.
    bool Tick(float delta) {
        if (_delay <= 0.f) return false;
        _delay -= delta;
        if (_delay < 0.f) _delay = 0.f;
        return _delay <= 0.f;
    }

private:
    Engine::Scene::Vec2Int _position;
    float _delay;
    bool _activateBoosters;
};

}  // namespace Game::Quillon
