/*
 * Puts two timers ahead of the base spawner's countdown: a stop comes first, then a standing
 * wall's life.
 */
#include "Game/Quillon/Mechanics/Hatch/HatchSpawner.h"

#include "Game/Quillon/Mechanics/Decoration/DecorationMechanic.h"

namespace Game::Quillon {

using Game::Interface::Quillon::SpawnerTickResult;

std::shared_ptr<Game::Interface::Quillon::ICellMechanic> HatchSpawner::CreateContentMechanic() {
    // With LifeTicks 3 and a delta of 0.5, the sixth tick returns Despawn.
    _lifeTimeout = static_cast<float>(_lifeTicks);
    return std::make_shared<DecorationMechanic>(DecorationType::HatchWall, Engine::Scene::Vec2Int{1, 1});
}

SpawnerTickResult HatchSpawner::Tick(float delta) {
    if (_stopTimeout > 0.f) {
        _stopTimeout -= delta;
        // The content test also catches a wall whose life has already run out but which is still
        // there.
        if (_lifeTimeout > 0.f || ContentInstance()) {
            _lifeTimeout = 0.f;
            return SpawnerTickResult::Despawn;
        }
        return SpawnerTickResult::Idle;
    }
    if (_lifeTimeout > 0.f) {
        _lifeTimeout -= delta;
        return _lifeTimeout <= 0.f ? SpawnerTickResult::Despawn : SpawnerTickResult::Idle;
    }
    return SpawnerMechanic::Tick(delta);
}

}  // namespace Game::Quillon
