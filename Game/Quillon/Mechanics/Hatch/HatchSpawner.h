#pragma once

#include <memory>

#include "Engine/Runtime/Signal.h"
#include "Game/Quillon/Mechanics/AdFieldSlower/IAdFieldSlowerSensitive.h"
#include "Game/Quillon/Mechanics/Spawner/SpawnerMechanic.h"

namespace Game::Quillon {

// Raises a wall for LifeTicks seconds by the spawner countdown; the stop-blockers booster
// takes a standing wall away at once and holds the hatch for a while.
class HatchSpawner : public SpawnerMechanic, public IAdFieldSlowerSensitive {
public:
    explicit HatchSpawner(int lifeTicks = 1) : _lifeTicks(lifeTicks) {}

    Game::Interface::Quillon::SpawnerTickResult Tick(float delta) override;
    // A new stop replaces the rest of an older one.
    void Stop(float duration) { _stopTimeout = duration; }

    int LifeTicks() const { return _lifeTicks; }
    float LifeTimeout() const { return _lifeTimeout; }
    float StopTimeout() const { return _stopTimeout; }

    // The hatch opens for a new wall and closes when it goes; its view listens.
    Engine::Runtime::Signal<>& OnActivated() { return _onActivated; }
    void Activate() { _onActivated.Invoke(); }

protected:
    std::shared_ptr<ICellMechanic> CreateContentMechanic() override;

private:
    int _lifeTicks;
    float _lifeTimeout = 0.f;
    float _stopTimeout = 0.f;
    Engine::Runtime::Signal<> _onActivated;
};

}  // namespace Game::Quillon
