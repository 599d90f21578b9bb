#pragma once

#include <memory>

#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/GameState/GameState.h"
#include "Core/Interface/GameState/GameStateContext.h"
#include "Core/Interface/GameState/IGameStateController.h"
#include "Engine/Container/IInjectable.h"
#include "Game/Interface/GameFlow/LevelEditorStateParams.h"

namespace Game::Interface::GameFlow {
class IGameStateGateway;
}

namespace Game::App {

class LevelEditorStateContext : public ::Core::Interface::GameState::GameStateContext<
                                    Game::Interface::GameFlow::LevelEditorStateParams> {
public:
    using GameStateContext::GameStateContext;
};

// Until the level editor is part of the game: once the editor state has been entered, it
// goes home again through the gateway.
class LevelEditorStateController final : public ::Core::Interface::GameState::IGameStateController,
                                         public Engine::Container::IInjectable,
                                         public ::Core::Events::HandlesEvents<LevelEditorStateController>,
                                         public std::enable_shared_from_this<LevelEditorStateController> {
public:
    static void DeclareHandlers(::Core::Events::HandlerTable<LevelEditorStateController>& t);
    void Inject(Engine::Container::Injector& injector) override;
    Engine::Tasks::Task<> Initialize() override { return Engine::Tasks::CompletedTask(); }
    void Dispose() override { _disposed = true; }

    // "GameStateEvent.READY": home on the next frame, when the state manager takes a change.
    void OnReady();

private:
    static Engine::Tasks::Task<> ReturnHome(std::weak_ptr<LevelEditorStateController> self);

    std::shared_ptr<Game::Interface::GameFlow::IGameStateGateway> _gateway;
    bool _disposed = false;
    bool _returning = false;
};

class LevelEditorHUD {};

// The level editor state: a stand-in that returns home with EnterMeta.
class LevelEditorState final
    : public ::Core::GameState::GameState<LevelEditorStateContext, LevelEditorStateController,
                                          LevelEditorHUD> {
public:
    // The scene-context template that binds the state's context and controller.
    static constexpr const char* ContextTemplate = "Game/LevelEditorStateContext";
    static void RegisterTemplate();
    static void UnregisterTemplate();
};

}  // namespace Game::App
