#pragma once

#include <memory>

#include "Engine/Tasks/Task.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/Interface/Quillon/IStateResourceLoader.h"

namespace Engine::Container {
class Injector;
}

namespace Game::Quillon {

// Finds the difficulty of the player's next level for the home screen; holds nothing
// after LoadResources.
class QuillonMetaResourceLoader final : public Game::Interface::Quillon::IMetaStateResourceLoader,
                                        public std::enable_shared_from_this<QuillonMetaResourceLoader> {
public:
    void Inject(Engine::Container::Injector& injector);

    // Stores a QuillonMetaContextData in a home-state context; any other is left alone.
    // Never fails for a missing level: the difficulty is then Normal.
    Engine::Tasks::Task<> LoadResources(
        std::shared_ptr<Core::Interface::GameState::IGameStateContext> context) override;
    void UnloadResources() override {}

private:
    std::shared_ptr<Game::Interface::Progression::IProgressionManager> _progressionManager;
};

}  // namespace Game::Quillon
