/*
 * Supplies the configuration and the two templates of a game state without content of its own.
 * StateConfig names the context and HUD only by the keys RegisterTemplates files them under, so
 * the templates must be registered before those keys can be looked up. The context template
 * carries an installer that binds the state's context and controller.
 */
#include "Game/Empty/EmptyState.h"

#include "Core/GameState/GameStateConfig.h"
#include "Core/GameState/StateSceneContext.h"
#include "Core/Interface/GameState/IGameStateHolder.h"
#include "Engine/Container/Container.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/TemplateRegistry.h"

namespace Game::Empty {

Engine::Tasks::Task<> EmptyStateController::Initialize() {
    return Engine::Tasks::CompletedTask();
}

namespace {

void InstallEmptyScene(Engine::Container::Container& c) {
    auto holder = c.TryResolve<::Core::Interface::GameState::IGameStateHolder>();
    // Without a holder, or with params of another type, the context is still bound, but with null
    // params.
    c.Bind<EmptyStateContext>().FromInstance(std::make_shared<EmptyStateContext>(
        holder ? std::dynamic_pointer_cast<EmptyStateParams>(holder->Params()) : nullptr));
    c.Bind<EmptyStateController>().AsSingle();
}

std::shared_ptr<Engine::Scene::GameObject> BuildHUD() {
    auto root = Engine::Scene::GameObject::CreateUI("EmptyHUD");
    auto rect = root->GetRectTransform();
    // Anchors on opposite corners with a zero size delta stretch the HUD over its whole parent.
    rect->SetAnchorMin({0.f, 0.f});
    rect->SetAnchorMax({1.f, 1.f});
    rect->SetSizeDelta({0.f, 0.f});
    root->AddComponent<EmptyHUD>();
    return root;
}

}  // namespace

std::shared_ptr<::Core::GameState::GameStateConfig> EmptyState::StateConfig() {
    auto config = std::make_shared<::Core::GameState::GameStateConfig>();
    config->StateName = StateName;
    config->Scene = Scene;
    config->SceneContext = ContextTemplate;
    config->HUD = HUDAddress;
    return config;
}

void EmptyState::RegisterTemplates(AddViews addViews) {
    auto& registry = Engine::Scene::TemplateRegistry::Instance();
    // The lambda owns addViews, because it runs after RegisterTemplates has returned.
    registry.Register(ContextTemplate, [addViews = std::move(addViews)] {
        auto root = Engine::Scene::GameObject::Create("EmptyStateContext");
        root->AddComponent<::Core::GameState::StateSceneContext>()->AddInstaller(&InstallEmptyScene);
        // The default argument is an empty function, and calling that would throw.
        if (addViews) addViews(root);
        return root;
    });
    registry.Register(HUDAddress, &BuildHUD);
}

void EmptyState::UnregisterTemplates() {
    auto& registry = Engine::Scene::TemplateRegistry::Instance();
    registry.Unregister(ContextTemplate);
    registry.Unregister(HUDAddress);
}

}  // namespace Game::Empty
