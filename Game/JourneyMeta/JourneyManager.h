#pragma once

#include <memory>

#include "Core/Events/HandlesEvents.h"
#include "Engine/Container/IDisposable.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Container/ITickable.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/Task.h"
#include "Game/Interface/GameFlow/IMetaManager.h"

namespace Core::Interface::ActionQueue {
class IActionQueue;
}
namespace Core::Interface::Profile {
class IProfileManager;
}
namespace Game::Interface::GameFlow {
class IGameStateGateway;
}
namespace Game::Interface::Progression {
class IProgressionManager;
}

namespace Game::JourneyMeta {

namespace View {
class ViewManager;
}

// The home screen's journey map: builds it when the home state starts, remembers which level
// it last showed and queues one walk to the new level's cell when the player has progressed.
class JourneyManager final : public Game::Interface::GameFlow::IMetaManager,
                             public Engine::Container::IDisposable,
                             public Engine::Container::ITickable,
                             public Engine::Container::IInjectable,
                             public Core::Events::HandlesEvents<JourneyManager>,
                             public std::enable_shared_from_this<JourneyManager> {
public:
    JourneyManager();
    ~JourneyManager() override;

    void Inject(Engine::Container::Injector& injector) override;
    static void DeclareHandlers(Core::Events::HandlerTable<JourneyManager>& table);

    // The stored level, read from the profile on every access.
    int CurrentLevel() const;
    // The stored level differs from the global level.
    bool HasProgress() const;

    Engine::Tasks::Task<> Initialize() override;
    void Tick() override;
    void Dispose() override;
    void OnGameStateChanged();

    // The cheat: stores max(0, value - 1), re-enters the home state and returns the value.
    int ForceChangeCurrentLevel(int value);

private:
    std::shared_ptr<Game::Interface::GameFlow::IGameStateGateway> _gateway;
    std::shared_ptr<Game::Interface::Progression::IProgressionManager> _progressionManager;
    std::shared_ptr<Core::Interface::Profile::IProfileManager> _profileManager;
    std::shared_ptr<View::ViewManager> _viewManager;
    std::shared_ptr<Core::Interface::ActionQueue::IActionQueue> _actionQueue;
    std::unique_ptr<Engine::Tasks::CancellationTokenSource> _cancellation;
};

}  // namespace Game::JourneyMeta
