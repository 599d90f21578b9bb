#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Core/Events/EventDispatcher.h"
#include "Engine/Runtime/Signal.h"
#include "Engine/Scene/Math.h"
#include "Game/Interface/Quillon/CellMechanicProperty.h"
#include "Game/Quillon/Board/MechanicBoard.h"
#include "Game/Quillon/Manager/QuillonGameContext.h"
#include "Game/Quillon/Mechanics/Booster/BoosterEvent.h"
#include "Game/Quillon/Mechanics/Booster/IBoosterAnalytics.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanic.h"
#include "Game/Quillon/Mechanics/PreSpawner/PreSpawnerMechanic.h"
#include "Game/Quillon/Model/IQuillonGrid.h"

namespace Game::Quillon {

// What a booster controller acts on in a running level. Each part is optional: without a
// board a leaving booster is taken from its cell and never returns; without a context a
// returning booster only uses its own cell or a listed one; without a dispatcher or an
// analytics sink nothing is announced or reported.
struct BoosterLevel {
    std::shared_ptr<MechanicBoard> board;
    std::shared_ptr<QuillonGameContext> context;
    std::shared_ptr<Core::Events::EventDispatcher> dispatcher;
    std::shared_ptr<IBoosterAnalytics> analytics;
};

// The common life of one booster kind: a booster fires when the piece stands on its cell
// or a booster-activating mark lies there, once per visit, and is ready again once
// neither holds. By its data it then stays, leaves for good, or leaves and comes back
// through a one-second warning cell. Main thread only.
template <class T>
class BoosterMechanicController {
public:
    using Vec2Int = Engine::Scene::Vec2Int;
    static constexpr float SPAWN_DELAY = PreSpawnerMechanic::WarningDelay;

    virtual ~BoosterMechanicController() = default;

    void SetLevel(BoosterLevel level) { _level = std::move(level); }
    const BoosterLevel& Level() const { return _level; }

    // Raised after the kind's effect, with the booster and its cell (goals and the
    // booster's view, which plays its activation sound, listen).
    Engine::Runtime::Signal<T&, Vec2Int>& OnActivated() { return _onActivated; }

    // Boosters of the kind on the board learn their cell.
    virtual void Initialize() {
        if (!_level.board) return;
        for (const auto& spot : _level.board->Grid()->template GetMechanicSpots<T>())
            spot.Mechanic->Position = spot.Position;
    }

    // The level tick for one booster on the board: the piece is looked up on the board.
    void Tick(const std::shared_ptr<T>& booster, float delta) {
        if (!booster || !_level.board) return;
        const auto& grid = *_level.board->Grid();
        Vec2Int player = IQuillonGrid::NotFound;
        for (const auto& spot : grid.template GetMechanicSpots<PlayerMechanic>()) {
            player = spot.Mechanic->Position();
            break;
        }
        Tick(booster, grid, player, delta);
    }

    // One level tick for one booster. The booster is held for the call, so an effect that
    // takes it off the board does not end its life mid-way.
    void Tick(const std::shared_ptr<T>& booster, const IQuillonGrid& grid, Vec2Int playerPosition,
              float delta = 0.f) {
        // The copy keeps it alive through the listeners.
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
        std::shared_ptr<T> held = booster;
        const Vec2Int cell = held->Position;
        const auto model = grid.Item(cell);
        const bool touched =
            playerPosition == cell ||
            (model && model->HasMechanic(Game::Interface::Quillon::CellMechanicProperty::BoosterActivator));
        PickUp(held, grid, touched, delta);
    }

    // Once per level tick, after the boosters' own ticks: counts the leaving boosters back.
    virtual void Tick(float delta) {
        _cache.assign(_rechargingMechanics.begin(), _rechargingMechanics.end());
        for (const auto& booster : _cache) {
            if (booster->TickRecharge(delta) == BoosterTickResult::Spawn) SpawnMechanic(booster);
        }
        _cache.clear();
    }

    // Boosters off the board that will come back, in the order they left.
    const std::vector<std::shared_ptr<T>>& RechargingMechanics() const { return _rechargingMechanics; }

    // Where a returning booster goes: its own cell, one of its listed cells, or an empty
    // cell, drawn from the level's seeded generator; none when nothing is free.
    std::optional<Vec2Int> GetRespawnPosition(const T& booster) {
        if (booster.FixedPosition) return booster.Position;
        auto* context = _level.context.get();
        if (!booster.RespawnPositions.empty()) {
            if (!context) return booster.RespawnPositions.front();
            const int index = context->Random().Range(0, static_cast<int>(booster.RespawnPositions.size()));
            return booster.RespawnPositions[static_cast<std::size_t>(index)] -
                   context->GetBoardBounds().Position.XY();
        }
        if (!context || !_level.board) return std::nullopt;
        const auto empty = _level.board->Grid()->GetEmptyPositions().ToVector();
        if (empty.empty()) return std::nullopt;
        return empty[static_cast<std::size_t>(context->Random().Range(0, static_cast<int>(empty.size())))];
    }

protected:
    // The kind's effect, once per activation.
    virtual void ActivateBooster(T& booster) = 0;

    // A touch activates an idle booster at once; once untouched it is ready again. A
    // booster that leaves on its activation leaves in the same tick.
    virtual void PickUp(const std::shared_ptr<T>& held, const IQuillonGrid& grid, bool touched, float delta) {
        if (touched && !held->IsActive()) {
            Activate(held, held->Position);
        } else if (!touched && held->IsActive()) {
            held->Deactivate();
        }
        if (held->TickIdle(delta) == BoosterTickResult::Despawn) DespawnMechanic(held, grid);
    }

    // The activation: the model's state, the kind's effect, then the announcements.
    void Activate(const std::shared_ptr<T>& held, Vec2Int cell) {
        held->Activate();
        ActivateBooster(*held);
        _onActivated.Invoke(*held, cell);
        if (_level.dispatcher) _level.dispatcher->Dispatch(BoosterEvent(BoosterEvent::ACTIVATED, held, cell));
        Track(IBoosterAnalytics::BONUS_ACTIVATE, *held);
    }

    void Track(const char* eventName, const T& booster) {
        if (_level.analytics) _level.analytics->TrackBoosterEvent(eventName, booster.AnalyticsName());
    }

    void DespawnMechanic(const std::shared_ptr<T>& booster, const IQuillonGrid& grid) {
        const MechanicBoard::MechanicPtr mechanic = booster;
        const Vec2Int cell = grid.GetCellPosition(mechanic);
        if (cell != IQuillonGrid::NotFound) {
            if (_level.board) {
                _level.board->RemoveMechanic(mechanic, cell);
            } else {
                grid.Item(cell)->RemoveMechanic(mechanic);
            }
        }
        if (!booster->IsDepleted() && _level.board) _rechargingMechanics.push_back(booster);
    }

private:
    void SpawnMechanic(const std::shared_ptr<T>& booster) {
        const std::optional<Vec2Int> position = GetRespawnPosition(*booster);
        if (!position || !_level.board->Grid()->IsCellExists(*position)) {
            // Nowhere to go now: try again at the next return.
            booster->PostponeReturn();
            return;
        }
        booster->Position = *position;
        _level.board->PlaceRuntimeMechanic(std::make_shared<PreSpawnerMechanic>(booster, SPAWN_DELAY),
                                           *position);
        std::erase(_rechargingMechanics, booster);
        Track(IBoosterAnalytics::BONUS_GENERATE, *booster);
    }

    BoosterLevel _level;
    Engine::Runtime::Signal<T&, Vec2Int> _onActivated;
    std::vector<std::shared_ptr<T>> _rechargingMechanics;
    // The snapshot of the recharge walk, kept to reuse its storage.
    std::vector<std::shared_ptr<T>> _cache;
};

}  // namespace Game::Quillon
