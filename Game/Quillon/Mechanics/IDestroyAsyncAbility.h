#pragma once

#include "Engine/Tasks/Task.h"

namespace Game::Quillon {

// A mechanic view whose leaving the board is animated: its object is destroyed once the
// animation is over.
class IDestroyAsyncAbility {
public:
    virtual ~IDestroyAsyncAbility() = default;
    virtual Engine::Tasks::Task<> DestroyViewAsync() = 0;
};

}  // namespace Game::Quillon
