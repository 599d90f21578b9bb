#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Interface/Content/ContentMutex.h"
#include "Core/Interface/GameState/IGameStateController.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Tasks/Task.h"
#include "Game/Core/CoreStateContext.h"
#include "Game/Interface/GameFlow/IGameplayManager.h"
#include "Game/Interface/GameFlow/ITutorialPresenceManager.h"

namespace Core::Interface::Content {
class IContentModel;
}
namespace Game::Interface::Progression {
class IProgressionManager;
}
namespace Game::Interface::Quillon {
class IGameplayWinLoseManager;
class ICoreStateResourceLoader;
}  // namespace Game::Interface::Quillon

namespace Game::LevelPlay {

// The level-play state's controller: moves a life into play through the win/lose flow,
// marks the level as started in the progression, keeps the live-ops content models known
// at the start from being unloaded (bit 0x40 of their lock bits, and no other bit) until
// the state is left, and hands the level to the gameplay manager. It answers the settings
// window's exit and retry through the win/lose flow without waiting for it, and tells the
// tutorials whether they may run (not in a level played from the editor). Main thread only.
class CoreStateController final : public ::Core::Interface::GameState::IGameStateController,
                                  public Game::Interface::GameFlow::ITutorialPresenceManager,
                                  public Engine::Container::IInjectable,
                                  public ::Core::Events::HandlesEvents<CoreStateController>,
                                  public std::enable_shared_from_this<CoreStateController> {
public:
    static constexpr int ContentLockBit = ::Core::Interface::Content::ContentMutex::CORE;
    using ContentModels = std::vector<std::shared_ptr<::Core::Interface::Content::IContentModel>>;

    static void DeclareHandlers(::Core::Events::HandlerTable<CoreStateController>& t);
    void Inject(Engine::Container::Injector& injector) override;

    // Fails (after the error log "GameplayManager not found") when no gameplay manager is
    // bound, so that the state change reports the level that cannot run.
    Engine::Tasks::Task<> Initialize() override;
    // Clears 0x40 on every model this controller locked.
    void Dispose() override;
    bool IsAllowed() const override;

    // The state's resources: the bound loader's, or nothing.
    Engine::Tasks::Task<> LoadResources();
    void UnloadResources();

    void OnSettingsExit();
    void OnSettingsRetry();

    // The live-ops content models known now; by default those of the loadable campaigns'
    // content manager.
    void SetContentSource(std::function<ContentModels()> source) { _contentSource = std::move(source); }

    const std::shared_ptr<CoreStateContext>& Context() const { return _context; }
    const ContentModels& LockedModels() const { return _locked; }

private:
    std::shared_ptr<CoreStateContext> _context;
    std::function<ContentModels()> _contentSource;
    std::shared_ptr<Game::Interface::GameFlow::IGameplayManager> _gameplay;
    std::shared_ptr<Game::Interface::Quillon::IGameplayWinLoseManager> _winLose;
    std::shared_ptr<Game::Interface::Quillon::ICoreStateResourceLoader> _loader;
    std::shared_ptr<Game::Interface::Progression::IProgressionManager> _progression;
    ContentModels _locked;
};

}  // namespace Game::LevelPlay
