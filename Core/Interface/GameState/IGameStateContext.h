#pragma once

#include <memory>

#include "Core/Interface/GameState/IGameStateParams.h"

namespace Core::Interface::GameState {

// What a state's scene container knows of the state's entry.
class IGameStateContext {
public:
    virtual ~IGameStateContext() = default;
    // May be null.
    virtual std::shared_ptr<IGameStateParams> Params() const = 0;
};

}  // namespace Core::Interface::GameState
