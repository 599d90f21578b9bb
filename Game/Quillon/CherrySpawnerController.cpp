#include "Game/Quillon/CherrySpawnerController.h"

#include "Engine/Log/Log.h"
#include "Game/Quillon/CherryMechanic.h"
#include "Game/Quillon/CherryMechanicController.h"
#include "Game/Quillon/QuillonGameContext.h"

namespace Game::Quillon {

using Game::Interface::Quillon::SpawnerTickResult;

void CherrySpawnerController::Initialize(
    std::shared_ptr<IQuillonGrid> grid,
    const std::vector<std::shared_ptr<Game::Interface::Quillon::IExternalBoardMechanic>>& externals,
    Engine::Random::IRandom& random, const CountableGoalController* cherryGoal) {
    _grid = std::move(grid);
    _random = &random;
    _enabled = false;
    _cherriesOnBoardCount = 0;
    if (_grid) {
        for ([[maybe_unused]] const auto& spot : _grid->GetMechanicSpots<CherryMechanic>())
            ++_cherriesOnBoardCount;
    }
    _spawner = CherryMechanicController::FindSpawner(externals);
    if (!_spawner || !_grid) return;
    if (!cherryGoal) {
        Engine::Log::Error("[CherrySpawnerController] Cherry goal not found");
        return;
    }
    const int remaining = cherryGoal->Target() - _cherriesOnBoardCount;
    // A limit below 1 would mean "no limit" to the spawner: a goal already met by the
    // placed cherries must mean "no more cherries" instead.
    if (remaining < 1) return;
    _spawner->SetSpawnLimit(remaining);
    _enabled = true;
    // Re-checked every round: a listener of a spawn may start the level anew.
    while (_enabled && _cherriesOnBoardCount < _spawner->PreInstalled() &&
           _spawner->SpawnedCount() < remaining) {
        if (!TrySpawn()) break;
    }
}

void CherrySpawnerController::Tick(float delta) {
    if (!_enabled || _cherriesOnBoardCount >= _spawner->MaxCountOnBoard()) return;
    if (_freezeTime > 0.f) {
        _freezeTime -= delta;
        return;
    }
    if (_spawner->Tick(delta) == SpawnerTickResult::Spawn) TrySpawn();
}

void CherrySpawnerController::OnCherryCollected() {
    if (_cherriesOnBoardCount > 0) --_cherriesOnBoardCount;
    if (_spawner && _spawner->RespawnLock()) _spawner->Reset();
}

void CherrySpawnerController::OnRevive() {
    _freezeTime = static_cast<float>(QuillonGameContext::ReviveBotFreezeTime);
}

bool CherrySpawnerController::TrySpawn() {
    const std::vector<Engine::Scene::Vec2Int> empty = _grid->GetEmptyPositions().ToVector();
    if (empty.empty()) return false;
    const Engine::Scene::Vec2Int position =
        empty[static_cast<std::size_t>(_random->Range(0, static_cast<int>(empty.size())))];
    // Held here: a listener of the creation event may drop the spawner or the board.
    std::shared_ptr<CherrySpawner> spawner = _spawner;
    std::shared_ptr<IQuillonGrid> grid = _grid;
    auto content = std::dynamic_pointer_cast<CherryMechanic>(spawner->CreateContent());
    _onRuntimeCreated.Invoke(content, position);
    if (auto cell = grid->Item(position)) cell->AddMechanic(content);
    content->SetSpawner(spawner);
    content->Position = position;
    ++_cherriesOnBoardCount;
    return true;
}

}  // namespace Game::Quillon
