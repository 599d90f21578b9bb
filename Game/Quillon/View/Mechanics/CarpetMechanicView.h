#pragma once

#include <memory>
#include <string>

#include "Core/UI/StateViews/StateViewContainer.h"
#include "Engine/Runtime/Signal.h"
#include "Game/Quillon/Mechanics/Carpet/CarpetMechanic.h"
#include "Game/Quillon/View/Mechanics/DestroyableMechanicView.h"
#include "Game/Quillon/View/Mechanics/MechanicView.h"

namespace Game::Quillon {

// Shows the hits a carpet has left as the state of its state views ("1", "2", ...) and
// plays its destroy sound when it leaves.
class CarpetMechanicView final : public MechanicView<CarpetMechanic>, public DestroyableMechanicView {
public:
    void SetStateViewContainer(const std::shared_ptr<Core::UI::StateViewContainer>& container) {
        _container = container;
    }
    void PlayDamageAnimation() { UpdateState(); }

protected:
    void OnModelSet() override {
        _connection = Model()->OnDamaged().Connect([this] { PlayDamageAnimation(); });
        UpdateState();
    }
    void OnModelUnset() override { _connection.Disconnect(); }

private:
    void UpdateState() {
        if (auto container = _container.lock()) container->SetState(std::to_string(Model()->Durability()));
    }

    std::weak_ptr<Core::UI::StateViewContainer> _container;
    Engine::Runtime::Connection _connection;
};

}  // namespace Game::Quillon
