#pragma once

#include <memory>

#include "Core/Interface/GameStarter/IGameStarter.h"
#include "Engine/Container/IInjectable.h"

namespace Core::Interface::GameState {
class IGameStateManager;
}
namespace Game::Interface::Progression {
class IProgressionManager;
}
namespace Game::Quillon {
class BalanceConfig;
}

namespace Game::App {

// Takes the application from the boot state into its first state: the boot state behind the
// initial transition, then, behind the loading transition that takes the initial screen
// over, the current level while fewer than LevelToEnterMeta levels are won (source
// "initial"), else the home state.
class GameStarter final : public ::Core::Interface::GameStarter::IGameStarter,
                          public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override;
    Engine::Tasks::Task<> Enter(std::shared_ptr<::Core::Interface::Diagnostics::IScope> scope) override;
    Engine::Tasks::Task<> Start(std::shared_ptr<::Core::Interface::Diagnostics::IScope> scope) override;

private:
    std::shared_ptr<::Core::Interface::GameState::IGameStateManager> _manager;
    std::shared_ptr<Game::Interface::Progression::IProgressionManager> _progression;
    std::shared_ptr<Game::Quillon::BalanceConfig> _balance;
};

}  // namespace Game::App
