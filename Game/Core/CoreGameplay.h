#pragma once

#include <memory>

#include "Game/Interface/GameFlow/IGameplayManager.h"

namespace Game::Quillon {
class QuillonGameplayManager;
}

namespace Game::LevelPlay {

// The puzzle's gameplay manager behind the level-play state's gameplay contract.
class CoreGameplay final : public Game::Interface::GameFlow::IGameplayManager {
public:
    explicit CoreGameplay(std::shared_ptr<Game::Quillon::QuillonGameplayManager> gameplay)
        : _gameplay(std::move(gameplay)) {}

    // Fails with std::invalid_argument without parameters: the level to start is unknown.
    Engine::Tasks::Task<> Initialize(std::shared_ptr<Game::Interface::GameFlow::GameParams> params) override;

private:
    std::shared_ptr<Game::Quillon::QuillonGameplayManager> _gameplay;
};

}  // namespace Game::LevelPlay
