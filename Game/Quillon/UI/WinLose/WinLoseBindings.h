#pragma once

#include <memory>

namespace Engine::Container {
class Container;
}

namespace Game::Quillon {

class GameContinueConfig;
class MatchRewardConfig;

// Binds the ends of a level into the level scene's container: the win/lose manager (also as
// the level's IGameplayWinLoseManager), the level analytics tracker, the reward and continue
// configs, and the win and lose screens with their templates (shown through the window
// manager of the container tree). Needs in the container tree: the game-state gateway, lives,
// progression, profile, balance config, dispatcher and QAN.
void BindWinLose(Engine::Container::Container& container, std::shared_ptr<MatchRewardConfig> rewards,
                 std::shared_ptr<GameContinueConfig> continues);
// The same with the shipped configs, "Quillon/MatchRewardConfig" and "Quillon/GameContinueConfig".
void BindWinLose(Engine::Container::Container& container);

}  // namespace Game::Quillon
