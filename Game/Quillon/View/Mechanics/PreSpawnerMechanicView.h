#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Core/UI/StateViews/StateViewContainer.h"
#include "Engine/Scene/Component.h"
#include "Game/Quillon/Mechanics/PreSpawner/PreSpawnerMechanic.h"

namespace Game::Quillon {

// Shows what a warning cell announces through its state views: "Booster", "Bot" or "Default".
class PreSpawnerMechanicView : public Engine::Scene::Component {
public:
    enum class StateType : std::int32_t {
        Default = 0,
        Booster = 1,
        Bot = 2,
    };

    static const char* StateName(StateType state);

    void SetStateViewContainer(const std::shared_ptr<Core::UI::StateViewContainer>& container) {
        _container = container;
    }

    const std::shared_ptr<PreSpawnerMechanic>& Model() const { return _model; }
    void SetModel(std::shared_ptr<PreSpawnerMechanic> model);
    void UnsetModel() { _model.reset(); }
    void SetState(StateType state);

    // What the content is, for the look.
    static StateType StateOf(const Game::Interface::Quillon::ICellMechanic* content);

private:
    std::weak_ptr<Core::UI::StateViewContainer> _container;
    std::shared_ptr<PreSpawnerMechanic> _model;
};

}  // namespace Game::Quillon
