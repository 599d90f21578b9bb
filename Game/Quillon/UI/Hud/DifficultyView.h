#pragma once

#include <memory>

#include "Engine/Container/IInjectable.h"
#include "Engine/Scene/Component.h"
#include "Game/Interface/Levels/Difficulty.h"

namespace Core::UI {
class StateViewContainer;
}

namespace Game::Quillon {

// Shows the current level's difficulty by its name ("Normal", "Hard", "SuperHard", "Bonus").
class DifficultyView final : public Engine::Scene::Component, public Engine::Container::IInjectable {
public:
    static const char* DifficultyName(Game::Interface::Levels::Difficulty difficulty);

    void Inject(Engine::Container::Injector& injector) override;
    // Held weakly: it lives in the view's tree.
    void SetStateViewContainer(const std::shared_ptr<Core::UI::StateViewContainer>& container) {
        _difficultyStateViewContainer = container;
    }

private:
    std::weak_ptr<Core::UI::StateViewContainer> _difficultyStateViewContainer;
};

}  // namespace Game::Quillon
