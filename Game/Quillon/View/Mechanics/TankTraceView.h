#pragma once

#include <memory>

#include "Engine/Scene/Transform.h"
#include "Game/Quillon/Mechanics/Tank/TankTrace.h"
#include "Game/Quillon/View/Mechanics/MechanicView.h"

namespace Game::Quillon {

// The tank's trace: tread marks over the cell the tank is entering, laid along its way, so the
// player sees which cell is closed to the piece before the tank is in it. The treads turn with
// the trace's direction, which the tank hands it on every tick; without one they keep their way.
class TankTraceView final : public MechanicView<TankTrace> {
public:
    // How far from the cell's centre each tread runs: beyond a tank's half width.
    static constexpr float TreadOffset = 0.41f;

    // The node that holds the treads, drawn along +x when unturned.
    void SetTreads(const std::shared_ptr<Engine::Scene::Transform>& treads) { _treads = treads; }

    // Degrees about z that lay the treads along a direction; None keeps them where they are.
    static float Angle(Game::Interface::Quillon::Direction direction) {
        using Game::Interface::Quillon::Direction;
        switch (direction) {
            case Direction::Up:
            case Direction::Down:
                return 90.f;
            default:
                return 0.f;
        }
    }

protected:
    void OnModelSet() override { Turn(); }
    void Update() override { Turn(); }

private:
    void Turn() {
        const auto& model = Model();
        auto treads = _treads.lock();
        if (!model || !treads || model->Direction() == Game::Interface::Quillon::Direction::None) return;
        treads->SetLocalEulerAngles({0.f, 0.f, Angle(model->Direction())});
    }

    std::weak_ptr<Engine::Scene::Transform> _treads;
};

}  // namespace Game::Quillon
