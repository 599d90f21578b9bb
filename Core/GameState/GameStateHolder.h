#pragma once

#include <memory>
#include <utility>

#include "Core/Interface/GameState/IGameStateHolder.h"

namespace Core::GameState {

// The previous and current state types and the current parameters; written only by the
// game-state manager.
class GameStateHolder final : public Core::Interface::GameState::IGameStateHolder {
public:
    std::shared_ptr<Core::Interface::GameState::IGameStateParams> Params() const override { return _params; }
    void SetParams(std::shared_ptr<Core::Interface::GameState::IGameStateParams> params) {
        _params = std::move(params);
    }
    Core::Interface::GameState::StateType PrevState() const override { return _prevState; }
    void SetPrevState(Core::Interface::GameState::StateType state) { _prevState = state; }
    Core::Interface::GameState::StateType CurrState() const override { return _currState; }
    void SetCurrState(Core::Interface::GameState::StateType state) { _currState = state; }

private:
    std::shared_ptr<Core::Interface::GameState::IGameStateParams> _params;
    Core::Interface::GameState::StateType _prevState;
    Core::Interface::GameState::StateType _currState;
};

}  // namespace Core::GameState
