#pragma once

#include <memory>

#include "Core/UI/StateViews/StateViewContainer.h"
#include "Engine/Runtime/Signal.h"
#include "Game/Quillon/Mechanics/AdFieldSlower/AdFieldSlowerMechanic.h"
#include "Game/Quillon/View/Mechanics/MechanicView.h"

namespace Game::Quillon {

// Shows whether the next use of the slower is free ("Free") or needs an ad ("AD"). Not a
// booster view: a use plays no activation sound.
class AdFieldSlowerMechanicView final : public MechanicView<AdFieldSlowerMechanic> {
public:
    static constexpr const char* FREE = "Free";
    static constexpr const char* AD = "AD";

    void SetStateViewContainer(const std::shared_ptr<Core::UI::StateViewContainer>& container) {
        _container = container;
    }

protected:
    void OnModelSet() override {
        _connection = Model()->UpdateFreeState().Connect([this](bool free) { ModelOnUpdateFreeState(free); });
    }
    void OnModelUnset() override { _connection.Disconnect(); }

private:
    void ModelOnUpdateFreeState(bool free) {
        if (auto container = _container.lock()) container->SetState(free ? FREE : AD);
    }

    std::weak_ptr<Core::UI::StateViewContainer> _container;
    Engine::Runtime::Connection _connection;
};

}  // namespace Game::Quillon
