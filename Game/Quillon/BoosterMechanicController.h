#pragma once

#include <memory>

#include "Engine/Runtime/Signal.h"
#include "Engine/Scene/Math.h"
#include "Game/Interface/Quillon/CellMechanicProperty.h"
#include "Game/Quillon/IQuillonGrid.h"

namespace Game::Quillon {

// The common life of one booster kind: a booster fires when the piece stands on its cell
// or a booster-activating mark lies there, once per visit, and is ready again once
// neither holds.
template <class T>
class BoosterMechanicController {
public:
    virtual ~BoosterMechanicController() = default;

    // Raised after the kind's effect, with the booster and its cell (goals count these).
    Engine::Runtime::Signal<T&, Engine::Scene::Vec2Int>& OnActivated() { return _onActivated; }

    // One level tick for one booster. The booster is held for the call, so an effect that
    // takes it off the board does not end its life mid-way.
    void Tick(const std::shared_ptr<T>& booster, const IQuillonGrid& grid,
              Engine::Scene::Vec2Int playerPosition) {
        // The copy keeps it alive through the listeners.
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
        std::shared_ptr<T> held = booster;
        const Engine::Scene::Vec2Int cell = held->Position;
        const auto model = grid.Item(cell);
        const bool triggered =
            playerPosition == cell ||
            (model && model->HasMechanic(Game::Interface::Quillon::CellMechanicProperty::BoosterActivator));
        if (!triggered) {
            held->SetActive(false);
            return;
        }
        if (held->IsActive()) return;
        held->SetActive(true);
        ActivateBooster(*held);
        _onActivated.Invoke(*held, cell);
    }

protected:
    // The kind's effect, once per activation.
    virtual void ActivateBooster(T& booster) = 0;

private:
    Engine::Runtime::Signal<T&, Engine::Scene::Vec2Int> _onActivated;
};

}  // namespace Game::Quillon
