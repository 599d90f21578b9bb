#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Game/Interface/Quillon/SpawnerTickResult.h"
#include "Game/Quillon/Board/MechanicBoard.h"
#include "Game/Quillon/Manager/QuillonGameContext.h"

namespace Game::Quillon {

// Acts on the answers of the spawners of one kind: puts their content on the spawner's
// cell, takes it away, and holds every spawner of the kind still for ReviveBotFreezeTime
// seconds after a revive. Main thread only.
template <class T>
class SpawnerMechanicController {
public:
    using Vec2Int = Engine::Scene::Vec2Int;
    using SpawnerTickResult = Game::Interface::Quillon::SpawnerTickResult;

    explicit SpawnerMechanicController(std::shared_ptr<MechanicBoard> board) : _board(std::move(board)) {}
    virtual ~SpawnerMechanicController() = default;
    SpawnerMechanicController(const SpawnerMechanicController&) = delete;
    SpawnerMechanicController& operator=(const SpawnerMechanicController&) = delete;

    const std::shared_ptr<MechanicBoard>& Board() const { return _board; }

    virtual bool CanFreeze() const { return true; }
    float BotFreezeTime() const { return _botFreezeTime; }
    // "CoreGameplayEvent.REVIVE".
    void OnRevive() {
        if (CanFreeze()) _botFreezeTime = static_cast<float>(QuillonGameContext::ReviveBotFreezeTime);
    }

    // One spawner's tick; nothing while the revive freeze runs.
    virtual void Tick(T& spawner, float delta) {
        if (_botFreezeTime > 0.f) return;
        HandleTickResult(spawner, spawner.Tick(delta));
    }
    // The controller's own tick, once per level tick: the freeze is counted here, once, so
    // that it lasts its full time however many spawners the kind has on the board.
    virtual void Tick(float delta) { _botFreezeTime = std::max(0.f, _botFreezeTime - delta); }
    // Every spawner of the kind in grid order, then the controller's own tick. The spawners
    // are those on the board at the first call (spawners are placed with the level); one
    // that has left its cell since, also during this walk, is not ticked.
    void TickBoard(float delta) {
        if (!_spotsTaken) {
            for (const auto& spot : _board->Grid()->template GetMechanicSpots<T>())
                _spots.push_back({spot.Position, spot.Mechanic});
            _spotsTaken = true;
        }
        for (std::size_t i = 0; i < _spots.size(); ++i) {
            auto spawner = _spots[i].spawner.lock();
            if (!spawner || !OnItsCell(_spots[i].cell, spawner)) continue;
            Tick(*spawner, delta);
        }
        Tick(delta);
    }

    virtual void HandleTickResult(T& spawner, SpawnerTickResult result) {
        switch (result) {
            case SpawnerTickResult::Idle:
                return;
            case SpawnerTickResult::Spawn:
                SpawnContent(spawner, GetSpawnPosition(spawner));
                return;
            case SpawnerTickResult::Despawn:
                DespawnContent(spawner);
                return;
        }
        throw std::invalid_argument(
            fmt::format("{0} '{1}' is not supported", "SpawnerTickResult", static_cast<int>(result)));
    }

protected:
    // The spawner's own cell.
    virtual Vec2Int GetSpawnPosition(T& spawner) {
        return _board->Grid()->GetCellPosition(spawner.shared_from_this());
    }
    virtual void SpawnContent(T& spawner, Vec2Int cell) {
        auto content = spawner.CreateContent();
        _board->PlaceRuntimeMechanic(content, cell);
    }
    virtual void DespawnContent(T& spawner) {
        if (auto content = spawner.ContentInstance()) {
            const Vec2Int cell = _board->Grid()->GetCellPosition(content);
            if (cell != IQuillonGrid::NotFound) _board->RemoveMechanic(content, cell);
        }
        spawner.Reset();
    }

private:
    struct Spot {
        Vec2Int cell;
        std::weak_ptr<T> spawner;
    };

    bool OnItsCell(Vec2Int cell, const std::shared_ptr<T>& spawner) const {
        auto model = _board->Grid()->Item(cell);
        if (!model) return false;
        for (const auto& mechanic : model->Mechanics()) {
            if (mechanic.get() == static_cast<const Game::Interface::Quillon::ICellMechanic*>(spawner.get()))
                return true;
        }
        return false;
    }

    std::shared_ptr<MechanicBoard> _board;
    std::vector<Spot> _spots;
    bool _spotsTaken = false;
    float _botFreezeTime = 0.f;
};

}  // namespace Game::Quillon
