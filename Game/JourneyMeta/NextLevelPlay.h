#pragma once

#include <memory>

namespace Game::Interface::GameFlow {
class IGameStateGateway;
}
namespace Game::Interface::Lives {
class ILivesManager;
class ILivesRestoreManager;
}  // namespace Game::Interface::Lives
namespace Game::Interface::Progression {
class IProgressionManager;
}

namespace Game::JourneyMeta {

// What entering the player's next level from home takes; any of them may be missing.
struct NextLevelPlay {
    std::shared_ptr<Game::Interface::Progression::IProgressionManager> progression;
    std::shared_ptr<Game::Interface::GameFlow::IGameStateGateway> gateway;
    std::shared_ptr<Game::Interface::Lives::ILivesManager> lives;
    std::shared_ptr<Game::Interface::Lives::ILivesRestoreManager> restore;

    // With a life left (or no lives service) enters the next level (source "meta") and
    // answers whether it did; without one offers the lives refill and answers false.
    bool Play() const;
};

}  // namespace Game::JourneyMeta
