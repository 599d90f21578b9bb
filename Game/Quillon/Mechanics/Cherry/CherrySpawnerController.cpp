#include "Game/Quillon/Mechanics/Cherry/CherrySpawnerController.h"

#include "Engine/Log/Log.h"
#include "Game/Quillon/Mechanics/Cherry/CherryMechanic.h"
#include "Game/Quillon/Mechanics/Cherry/CherryMechanicController.h"

namespace Game::Quillon {

void CherrySpawnerController::Initialize(
    const std::vector<std::shared_ptr<Game::Interface::Quillon::IExternalBoardMechanic>>& externals,
    Engine::Random::IRandom& random, const Game::Interface::Quillon::ICountableGoal* cherryGoal) {
    _random = &random;
    _enabled = false;
    _cherriesOnBoardCount = 0;
    for ([[maybe_unused]] const auto& spot : Board()->Grid()->GetMechanicSpots<CherryMechanic>())
        ++_cherriesOnBoardCount;
    _spawner = CherryMechanicController::FindSpawner(externals);
    if (!_spawner) return;
    if (!cherryGoal) {
        Engine::Log::Error("[CherrySpawnerController] Cherry goal not found");
        return;
    }
    const int remaining = cherryGoal->Count() - _cherriesOnBoardCount;
    // A limit below 1 would mean "no limit" to the spawner: a goal already met by the
    // placed cherries must mean "no more cherries" instead.
    if (remaining < 1) return;
    _spawner->SetSpawnLimit(remaining);
    _enabled = true;
    // Re-checked every round: a listener of a spawn may start the level anew.
    while (_enabled && _cherriesOnBoardCount < _spawner->PreInstalled() &&
           _spawner->SpawnedContentCount() < remaining) {
        // Held here: a listener of the creation event may drop the spawner.
        std::shared_ptr<CherrySpawner> spawner = _spawner;
        const int before = spawner->SpawnedContentCount();
        SpawnContent(*spawner, GetSpawnPosition(*spawner));
        if (spawner->SpawnedContentCount() == before) break;
    }
}

void CherrySpawnerController::Tick(float delta) {
    if (!_enabled || _cherriesOnBoardCount >= _spawner->MaxCountOnBoard()) return;
    // Held here: a listener of a spawn may drop the spawner.
    std::shared_ptr<CherrySpawner> spawner = _spawner;
    Base::Tick(*spawner, delta);
    Base::Tick(delta);
}

void CherrySpawnerController::OnCherryCollected() {
    if (_cherriesOnBoardCount > 0) --_cherriesOnBoardCount;
    if (_spawner && _spawner->RespawnLock()) _spawner->Reset();
}

CherrySpawnerController::Vec2Int CherrySpawnerController::GetSpawnPosition(CherrySpawner&) {
    const std::vector<Vec2Int> empty = Board()->Grid()->GetEmptyPositions().ToVector();
    if (empty.empty() || !_random) return IQuillonGrid::NotFound;
    return empty[static_cast<std::size_t>(_random->Range(0, static_cast<int>(empty.size())))];
}

void CherrySpawnerController::SpawnContent(CherrySpawner& spawner, Vec2Int cell) {
    if (cell == IQuillonGrid::NotFound) return;
    auto content = std::dynamic_pointer_cast<CherryMechanic>(spawner.CreateContent());
    Board()->PlaceRuntimeMechanic(content, cell);
    content->SetSpawner(spawner.shared_from_this());
    content->Position = cell;
    ++_cherriesOnBoardCount;
}

}  // namespace Game::Quillon
