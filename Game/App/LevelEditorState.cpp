/*
 * Supplies the editor state's scene context and sends the player home again once the state is
 * ready. The registered template installs the context and controller; the READY event then starts
 * a coroutine that waits a frame and calls the gateway. RegisterTemplate has to run before the
 * state's scene context is created from its address.
 */
#include "Game/App/LevelEditorState.h"

#include "Core/GameState/StateSceneContext.h"
#include "Core/Interface/GameState/GameStateEvent.h"
#include "Core/Interface/GameState/IGameStateHolder.h"
#include "Engine/Container/Container.h"
#include "Engine/Container/Injector.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Tasks/Awaitables.h"
#include "Game/Interface/GameFlow/IGameStateGateway.h"

namespace Game::App {

void LevelEditorStateController::DeclareHandlers(
    ::Core::Events::HandlerTable<LevelEditorStateController>& t) {
    t.On(::Core::Interface::GameState::GameStateEvent::READY, &LevelEditorStateController::OnReady);
}

void LevelEditorStateController::Inject(Engine::Container::Injector& injector) {
    _gateway = injector.Get<Game::Interface::GameFlow::IGameStateGateway>();
}

void LevelEditorStateController::OnReady() {
    // The flag is never reset, so a repeated READY starts no second return.
    if (_returning || _disposed) return;
    _returning = true;
    // A weak pointer, so the waiting coroutine does not keep the controller alive.
    ReturnHome(weak_from_this()).Forget();
}

Engine::Tasks::Task<> LevelEditorStateController::ReturnHome(std::weak_ptr<LevelEditorStateController> self) {
    co_await Engine::Tasks::NextFrame();
    auto held = self.lock();
    // The state may have been left during the frame, so both destruction and disposal are checked.
    // The lock keeps the controller alive through the gateway call.
    if (!held || held->_disposed) co_return;
    held->_gateway->EnterMeta();
}

void LevelEditorState::RegisterTemplate() {
    Engine::Scene::TemplateRegistry::Instance().Register(ContextTemplate, [] {
        auto root = Engine::Scene::GameObject::Create("LevelEditorStateContext");
        root->AddComponent<::Core::GameState::StateSceneContext>()->AddInstaller(
            [](Engine::Container::Container& c) {
                // Read when the installer runs, not at registration, so the parameters are those
                // of the current entry. They are null without a holder or when they are of another
                // type.
                auto holder = c.TryResolve<::Core::Interface::GameState::IGameStateHolder>();
                c.Bind<LevelEditorStateContext>().FromInstance(std::make_shared<LevelEditorStateContext>(
                    holder ? std::dynamic_pointer_cast<Game::Interface::GameFlow::LevelEditorStateParams>(
                                 holder->Params())
                           : nullptr));
                c.Bind<LevelEditorStateController>().AsSingle();
            });
        return root;
    });
}

void LevelEditorState::UnregisterTemplate() {
    Engine::Scene::TemplateRegistry::Instance().Unregister(ContextTemplate);
}

}  // namespace Game::App
