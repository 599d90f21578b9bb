#pragma once

#include <memory>

#include "Engine/Scene/Component.h"
#include "Game/Quillon/Model/BackgroundType.h"

namespace Core::UI {
class StateViewContainer;
}

namespace Game::Quillon {

// Shows the level's background by its name.
class BackgroundView final : public Engine::Scene::Component {
public:
    // Held weakly: it lives in the view's tree.
    void SetStateViewContainer(const std::shared_ptr<Core::UI::StateViewContainer>& container) {
        _stateViewContainer = container;
    }
    void SetBackground(BackgroundType type);

private:
    std::weak_ptr<Core::UI::StateViewContainer> _stateViewContainer;
};

}  // namespace Game::Quillon
