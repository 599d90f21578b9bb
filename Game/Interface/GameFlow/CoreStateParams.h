/*
 * Wraps the parameters of one level start for the change into level play; the pointer is shared,
 * not copied, and is not checked, so Params may return null.
 */
#pragma once

#include <memory>
#include <utility>

#include "Core/Interface/GameState/IGameStateParams.h"
#include "Game/Interface/GameFlow/GameParams.h"

namespace Game::Interface::GameFlow {

// Parameters of the level-play state.
class CoreStateParams : public Core::Interface::GameState::IGameStateParams {
public:
    explicit CoreStateParams(std::shared_ptr<GameParams> gameParams) : _gameParams(std::move(gameParams)) {}
    const std::shared_ptr<GameParams>& Params() const { return _gameParams; }

private:
    std::shared_ptr<GameParams> _gameParams;
};

}  // namespace Game::Interface::GameFlow
