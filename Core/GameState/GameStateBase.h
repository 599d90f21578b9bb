#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "Core/GameState/GameStateConfig.h"
#include "Core/Interface/Audio/IAudioManager.h"
#include "Core/Interface/Diagnostics/IScope.h"
#include "Core/Interface/GameState/IGameState.h"
#include "Core/Interface/GameState/IGameStateController.h"
#include "Core/Interface/GameState/IHUDManager.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Tasks/Task.h"

namespace Engine::Container {
class Container;
}
namespace Engine::Scene {
class GameObject;
}

namespace Core::GameState {

class StateSceneContext;

// The part of every real state that does not depend on its context, controller and HUD
// classes (see GameState). On entry a state loads its scene (single mode, replacing every
// open scene), instantiates its scene-context template and runs its container, resolves its
// context and controller from it, loads its resources and audio, initialises the controller
// and shows its HUD, with input blocked from the start of Enter to the end of the HUD's
// show. On exit it hides the HUD, disposes the controller, clears every IGameStateContainer
// the scene container resolves, tears the container down and clears the tweening library.
class GameStateBase : public Core::Interface::GameState::IGameState,
                      public Engine::Container::IInjectable,
                      public std::enable_shared_from_this<GameStateBase> {
public:
    ~GameStateBase() override;

    // Takes the optional HUD and audio services and the state configurations, and finds
    // this class's configuration: throws std::runtime_error
    // "[GameState(<class>)] config not found" when none has its simple class name.
    void Inject(Engine::Container::Injector& injector) override;

    Engine::Tasks::Task<> SwitchScene(std::shared_ptr<Core::Interface::Diagnostics::IScope> scope) override;
    Engine::Tasks::Task<> Enter(std::shared_ptr<Core::Interface::Diagnostics::IScope> scope) override;
    Engine::Tasks::Task<> Exit(std::shared_ptr<Core::Interface::Diagnostics::IScope> scope) override;

    // The simple class name ("MetaState").
    std::string ClassName() const;
    const GameStateConfig& Config() const { return *_config; }
    const std::vector<std::shared_ptr<GameStateConfig>>& StateConfigs() const { return _stateConfigs; }
    const std::shared_ptr<Core::Interface::GameState::IHUDManager>& HUDManager() const { return _hudManager; }
    const std::shared_ptr<Core::Interface::Audio::IAudioManager>& AudioManager() const {
        return _audioManager;
    }
    // The state's running scene container; null outside its life.
    std::shared_ptr<Engine::Container::Container> SceneContainer() const;

protected:
    // The game's states load their level or map data here; the base completes at once.
    virtual Engine::Tasks::Task<> LoadResources(std::shared_ptr<Core::Interface::Diagnostics::IScope> scope);
    // ... and release it here; the base does nothing.
    virtual void UnloadResources() {}

    // Filled in by GameState: takes the context and controller from the scene container
    // (null: none), hands the controller over, forgets both, names the HUD class.
    virtual void ResolveContext(Engine::Container::Container* sceneContainer) = 0;
    virtual std::shared_ptr<Core::Interface::GameState::IGameStateController> ControllerObject() const = 0;
    virtual void ClearContext() = 0;
    virtual const std::type_info& HUDType() const = 0;

    Engine::Tasks::Task<> LoadAudio(std::shared_ptr<Core::Interface::Diagnostics::IScope> scope);
    Engine::Tasks::Task<> Initialize();
    Engine::Tasks::Task<> ShowHUD();
    Engine::Tasks::Task<> HideHUD();
    // The engine's double garbage collection (a request the asset layer may act on).
    static Engine::Tasks::Task<> Flush();

private:
    std::shared_ptr<Core::Interface::GameState::IHUDManager> _hudManager;
    std::shared_ptr<Core::Interface::Audio::IAudioManager> _audioManager;
    std::vector<std::shared_ptr<GameStateConfig>> _stateConfigs;
    std::shared_ptr<GameStateConfig> _config;
    std::shared_ptr<Engine::Scene::GameObject> _sceneContextObject;
    std::shared_ptr<StateSceneContext> _sceneContext;
};

}  // namespace Core::GameState
