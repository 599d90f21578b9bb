#pragma once

#include <memory>

#include "Engine/Container/IInjectable.h"
#include "Engine/Scene/Component.h"

namespace Core::Interface::GameState {
class IGameStateManager;
}

namespace Game::Empty {

// Put beside a scene's button: `Go` takes the game to the empty state.
class EmptyButtonHelper final : public Engine::Scene::Component, public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override;
    // Enters in the background; a refused or failed change is logged, the button keeps working.
    void Go();

private:
    std::shared_ptr<::Core::Interface::GameState::IGameStateManager> _stateManager;
};

}  // namespace Game::Empty
