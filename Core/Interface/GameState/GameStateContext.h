#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "Core/Interface/GameState/IGameStateContext.h"

namespace Core::Interface::GameState {

// A state's context with its typed parameters. Each state's scene installer binds its
// context class made from IGameStateHolder::Params():
//
//     auto params = std::dynamic_pointer_cast<CoreStateParams>(holder->Params());
//     c.Bind<CoreStateContext>().FromInstance(std::make_shared<CoreStateContext>(params));
template <class TParams>
class GameStateContext : public IGameStateContext {
    static_assert(std::is_base_of_v<IGameStateParams, TParams>,
                  "state parameters derive from IGameStateParams");

public:
    explicit GameStateContext(std::shared_ptr<TParams> params = nullptr) : _params(std::move(params)) {}

    std::shared_ptr<IGameStateParams> Params() const override { return _params; }
    const std::shared_ptr<TParams>& TypedParams() const { return _params; }

private:
    std::shared_ptr<TParams> _params;
};

}  // namespace Core::Interface::GameState
