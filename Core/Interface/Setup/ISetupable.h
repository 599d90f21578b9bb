#pragma once

#include "Engine/Tasks/Task.h"

namespace Core::Interface::Setup {

// A service that must finish an asynchronous start-up before it can be used. Setup is
// called at most once, by the set-up manager; true means ready, false failed. The task may
// complete on a worker thread.
class ISetupable {
public:
    virtual ~ISetupable() = default;
    virtual Engine::Tasks::Task<bool> Setup() = 0;
};

}  // namespace Core::Interface::Setup
