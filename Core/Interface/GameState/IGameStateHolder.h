#pragma once

#include <memory>

#include "Core/Interface/GameState/IGameStateParams.h"
#include "Core/Interface/GameState/StateType.h"

namespace Core::Interface::GameState {

// The previous and current state types and the current state's parameters. Written once
// per change, before the new state's scene loads.
class IGameStateHolder {
public:
    virtual ~IGameStateHolder() = default;
    // May be null.
    virtual std::shared_ptr<IGameStateParams> Params() const = 0;
    // None before the first change.
    virtual StateType PrevState() const = 0;
    // None before the first change.
    virtual StateType CurrState() const = 0;
};

}  // namespace Core::Interface::GameState
