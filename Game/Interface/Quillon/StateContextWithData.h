/*
 * Adds one shared data slot to the game state context of whatever parameter type is chosen. The
 * constructors are inherited and take no data, so the slot is null until SetContextData fills it.
 */
#pragma once

#include <memory>
#include <utility>

#include "Core/Interface/GameState/GameStateContext.h"
#include "Core/Interface/GameState/IStateContextData.h"

namespace Game::Interface::Quillon {

// A state's context that also carries the data its resource loader stored.
template <class TParams>
class StateContextWithData : public Core::Interface::GameState::GameStateContext<TParams> {
public:
    using Core::Interface::GameState::GameStateContext<TParams>::GameStateContext;

    // Hands out a reference to the member itself: a later SetContextData changes what a held
    // reference sees, so copy the pointer to keep the old data alive.
    const std::shared_ptr<Core::Interface::GameState::IStateContextData>& ContextData() const {
        return _contextData;
    }
    void SetContextData(std::shared_ptr<Core::Interface::GameState::IStateContextData> data) {
        _contextData = std::move(data);
    }

private:
    std::shared_ptr<Core::Interface::GameState::IStateContextData> _contextData;
};

}  // namespace Game::Interface::Quillon
