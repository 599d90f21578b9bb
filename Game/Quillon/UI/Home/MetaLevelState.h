#pragma once

#include <memory>

#include "Engine/Container/IInjectable.h"
#include "Engine/Scene/Component.h"

namespace Core::UI {
class StateViewContainer;
}
namespace Game::Interface::Quillon {
class MetaStateContext;
}

namespace Game::Quillon {

// The next level on the home screen: "HardLevel" for a hard one, "Positive" for any other
// (super hard and bonus levels included); other state data leaves it as it is.
class MetaLevelState final : public Engine::Scene::Component, public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override;
    // Held weakly: it lives in the view's tree.
    void SetStateViewContainer(const std::shared_ptr<Core::UI::StateViewContainer>& container) {
        _difficultyStateViewContainer = container;
    }

    void UpdateLevelState();

private:
    std::shared_ptr<Game::Interface::Quillon::MetaStateContext> _stateContext;
    std::weak_ptr<Core::UI::StateViewContainer> _difficultyStateViewContainer;
};

}  // namespace Game::Quillon
