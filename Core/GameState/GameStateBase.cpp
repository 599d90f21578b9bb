#include "Core/GameState/GameStateBase.h"

#include <stdexcept>
#include <utility>

#include "Core/Common/Scene/EventSystemContainer.h"
#include "Core/Common/Scene/InputBlock.h"
#include "Core/Events/TypeNames.h"
#include "Core/GameState/StateSceneContext.h"
#include "Core/Interface/Diagnostics/ScopeGuard.h"
#include "Core/Interface/GameState/IGameStateContainer.h"
#include "Engine/Container/Container.h"
#include "Engine/Log/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tasks/WhenAll.h"
#include "Engine/Tween/Tweens.h"

namespace Core::GameState {

using Core::Common::BlockerContext;
using Core::Common::EventSystemContainer;
using Core::Interface::Diagnostics::IScope;
using Core::Interface::Diagnostics::ScopeGuard;
using Engine::Tasks::Task;

GameStateBase::~GameStateBase() = default;

void GameStateBase::Inject(Engine::Container::Injector& injector) {
    _hudManager = injector.TryGet<Core::Interface::GameState::IHUDManager>();
    _audioManager = injector.TryGet<Core::Interface::Audio::IAudioManager>();
    _stateConfigs = injector.GetAll<GameStateConfig>();
    const std::string name = ClassName();
    _config.reset();
    for (auto& config : _stateConfigs) {
        if (config && config->StateName == name) {
            _config = config;
            break;
        }
    }
    if (!_config) throw std::runtime_error("[GameState(" + name + ")] config not found");
}

std::string GameStateBase::ClassName() const {
    return Core::Events::SimpleTypeName(typeid(*this));
}

std::shared_ptr<Engine::Container::Container> GameStateBase::SceneContainer() const {
    return _sceneContext ? _sceneContext->SceneContainer() : nullptr;
}

Task<> GameStateBase::SwitchScene(std::shared_ptr<IScope> scope) {
    auto self = shared_from_this();
    {
        auto child = ScopeGuard::Child(scope, "LoadScene");
        Engine::Scene::LoadSceneParameters parameters;
        parameters.mode = Engine::Scene::LoadSceneMode::Single;
        parameters.activateOnLoad = true;
        parameters.priority = 100;
        co_await Engine::Scene::SceneManager::Instance().LoadSceneTask(_config->Scene, parameters);
    }
    {
        auto child = ScopeGuard::Child(scope, "LoadSceneContext");
        const std::string name = ClassName();
        auto object = _config->SceneContext.empty()
                          ? Engine::Scene::GameObject::Create(name)
                          : Engine::Scene::TemplateRegistry::Instance().Instantiate(_config->SceneContext);
        object->SetName(name);
        auto context = object->GetComponent<StateSceneContext>();
        if (!context) context = object->AddComponent<StateSceneContext>();
        _sceneContextObject = object;
        _sceneContext = context;
        context->Run();
        co_await Engine::Tasks::NextFrame();
    }
    {
        auto child = ScopeGuard::Child(scope, "GC.Collect.LoadScene");
        co_await Flush();
    }
}

Task<> GameStateBase::Enter(std::shared_ptr<IScope> scope) {
    auto self = shared_from_this();
    const std::string name = ClassName();
    Engine::Log::Info("[GameState] " + name + ": Enter");
    auto container = SceneContainer();
    ResolveContext(container.get());

    // What the old state left blocked (windows, back-button listeners) goes now.
    EventSystemContainer::ResetBlockers(BlockerContext(name));
    // Lowered also when the entry fails, so that a failed change does not leave the input off.
    Core::Common::InputBlock blocker(name);
    {
        auto child = ScopeGuard::Child(scope, "LoadResources");
        std::vector<Task<>> loads;
        loads.push_back(LoadAudio(child.Scope()));
        loads.push_back(LoadResources(child.Scope()));
        co_await Engine::Tasks::WhenAll(std::move(loads));
    }
    {
        auto child = ScopeGuard::Child(scope, "Initialize");
        co_await Initialize();
    }
    {
        auto child = ScopeGuard::Child(scope, "ShowHUD");
        co_await ShowHUD();
    }
    blocker.Release();
}

Task<> GameStateBase::Exit(std::shared_ptr<IScope> scope) {
    auto self = shared_from_this();
    Engine::Log::Info("[GameState] " + ClassName() + ": Exit");
    {
        auto child = ScopeGuard::Child(scope, "HideHUD");
        co_await HideHUD();
    }
    UnloadResources();
    if (auto controller = ControllerObject()) controller->Dispose();
    ClearContext();

    if (auto container = SceneContainer()) {
        for (auto& holder : container->ResolveAll<Core::Interface::GameState::IGameStateContainer>())
            holder->Clear();
    }
    if (auto context = std::move(_sceneContext)) {
        context->Release();
        Engine::Scene::Destroy(_sceneContextObject);
        co_await Engine::Tasks::NextFrame();
    }
    _sceneContextObject.reset();

    Engine::Tween::Tweens::KillAll();
    Engine::Tween::Tweens::Clear();
    {
        auto child = ScopeGuard::Child(scope, "GC.Collect.Exit");
        Engine::Scene::SceneManager::Instance().UnloadUnusedAssets();
        co_await Flush();
    }
}

Task<> GameStateBase::LoadResources(std::shared_ptr<IScope>) {
    return Engine::Tasks::CompletedTask();
}

Task<> GameStateBase::LoadAudio(std::shared_ptr<IScope> scope) {
    auto self = shared_from_this();
    auto child = ScopeGuard::Child(scope, "LoadAudio");
    auto audio = _audioManager;
    if (!audio) co_return;
    co_await audio->LoadConfigs(_config->AudioConfigs, {});
    audio->StopMusic();
    co_await audio->LoadAssets({});
    audio->PlayMusic();
}

Task<> GameStateBase::Initialize() {
    auto self = shared_from_this();
    auto controller = ControllerObject();
    if (!controller) co_return;
    co_await controller->Initialize();
    co_await Engine::Tasks::NextFrame();
}

Task<> GameStateBase::ShowHUD() {
    auto self = shared_from_this();
    auto hud = _hudManager;
    if (!hud) co_return;
    co_await hud->CreateHUD(HUDType(), _config->HUD);
    co_await hud->Show();
}

Task<> GameStateBase::HideHUD() {
    auto self = shared_from_this();
    auto hud = _hudManager;
    if (!hud) co_return;
    co_await hud->Hide();
    hud->RemoveHUD();
}

Task<> GameStateBase::Flush() {
    auto& scenes = Engine::Scene::SceneManager::Instance();
    scenes.CollectGarbage();
    scenes.CollectGarbage();
    return Engine::Tasks::CompletedTask();
}

}  // namespace Core::GameState
