#pragma once

#include "Engine/Tasks/Task.h"

namespace Core::Interface::UI {

// The four phases of one showing, in order; each succeeds, fails or is cancelled.
class IUILifecycle {
public:
    virtual ~IUILifecycle() = default;
    virtual Engine::Tasks::Task<> ShowInitiation() const = 0;
    virtual Engine::Tasks::Task<> ShowCompletion() const = 0;
    virtual Engine::Tasks::Task<> HideInitiation() const = 0;
    virtual Engine::Tasks::Task<> HideCompletion() const = 0;
};

}  // namespace Core::Interface::UI
