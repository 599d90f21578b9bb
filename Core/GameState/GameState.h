#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>

#include "Core/GameState/GameStateBase.h"
#include "Core/Interface/GameState/IGameStateContext.h"
#include "Core/Interface/GameState/IGameStateController.h"
#include "Engine/Container/Container.h"

namespace Core::GameState {

// Base of every real state: its context and controller come from the state's scene
// container, its HUD is made of the THUD class from the configured template.
//
//     class MetaState final : public GameState<MetaStateContext, MetaStateController, MetaHUD> {};
//
// The state is made through the container (IGameStateManager::Enter), so it needs a
// default constructor; a state that overrides Inject calls GameStateBase::Inject first.
template <class TContext, class TController, class THUD>
class GameState : public GameStateBase {
    static_assert(std::is_base_of_v<Core::Interface::GameState::IGameStateController, TController>,
                  "a state's controller implements IGameStateController");

public:
    // Set while the state is entered (from Enter to Exit), when its container binds one.
    const std::shared_ptr<TContext>& Context() const { return _context; }
    const std::shared_ptr<TController>& Controller() const { return _controller; }

protected:
    void ResolveContext(Engine::Container::Container* sceneContainer) override {
        _context = sceneContainer ? sceneContainer->TryResolve<TContext>() : nullptr;
        _controller = sceneContainer ? sceneContainer->TryResolve<TController>() : nullptr;
    }
    std::shared_ptr<Core::Interface::GameState::IGameStateController> ControllerObject() const override {
        return _controller;
    }
    void ClearContext() override {
        _context.reset();
        _controller.reset();
    }
    const std::type_info& HUDType() const override { return typeid(THUD); }

private:
    std::shared_ptr<TContext> _context;
    std::shared_ptr<TController> _controller;
};

}  // namespace Core::GameState
