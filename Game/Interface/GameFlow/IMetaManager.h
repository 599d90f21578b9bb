#pragma once

#include "Engine/Tasks/Task.h"

namespace Game::Interface::GameFlow {

// Builds the home screen's map for the current progression; the home state awaits it first.
class IMetaManager {
public:
    virtual ~IMetaManager() = default;
    virtual Engine::Tasks::Task<> Initialize() = 0;
};

}  // namespace Game::Interface::GameFlow
