#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Core/GameState/GameState.h"
#include "Core/Interface/GameState/GameStateContext.h"
#include "Core/Interface/GameState/IGameStateController.h"
#include "Core/Interface/GameState/IGameStateParams.h"
#include "Core/UI/Hud/HUD.h"

namespace Core::GameState {
class GameStateConfig;
}

namespace Engine::Scene {
class GameObject;
}

namespace Game::Empty {

// Carries nothing: the state is entered bare.
class EmptyStateParams final : public ::Core::Interface::GameState::IGameStateParams {};

class EmptyStateContext final : public ::Core::Interface::GameState::GameStateContext<EmptyStateParams> {
public:
    using GameStateContext::GameStateContext;
};

class EmptyStateController final : public ::Core::Interface::GameState::IGameStateController {
public:
    Engine::Tasks::Task<> Initialize() override;
    void Dispose() override {}
};

// A HUD with nothing on it.
class EmptyHUD final : public ::Core::UI::HUD {};

// A game state without gameplay or HUD content of its own, for testers: another state
// change leaves it.
class EmptyState final
    : public ::Core::GameState::GameState<EmptyStateContext, EmptyStateController, EmptyHUD> {
public:
    static constexpr const char* StateName = "EmptyState";
    static constexpr const char* Scene = "Empty";
    static constexpr const char* ContextTemplate = "Game/EmptyStateContext";
    static constexpr const char* HUDAddress = "HUD/Empty";

    // The state's configuration over its scene, context and HUD templates.
    static std::shared_ptr<::Core::GameState::GameStateConfig> StateConfig();
    // `addViews` puts the composition's parts (its view pool) on the context object.
    using AddViews = std::function<void(const std::shared_ptr<Engine::Scene::GameObject>&)>;
    static void RegisterTemplates(AddViews addViews = {});
    static void UnregisterTemplates();
};

}  // namespace Game::Empty
