#pragma once

#include "Engine/Tasks/CancellationToken.h"

namespace Core::Interface::UI {

// The caller's side of a blocking timeout screen: watch the token to stop the slow operation
// when the player aborts, and dispose when the operation is done (the screen then hides).
class ITimeoutLifecycle {
public:
    virtual ~ITimeoutLifecycle() = default;
    virtual Engine::Tasks::CancellationToken CancellationToken() const = 0;
    // The awaited operation is done; a second call does nothing.
    virtual void Dispose() = 0;
};

}  // namespace Core::Interface::UI
