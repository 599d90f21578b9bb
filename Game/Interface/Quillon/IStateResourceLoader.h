#pragma once

#include <memory>

#include "Core/Interface/GameState/IGameStateContext.h"
#include "Engine/Tasks/Task.h"

namespace Game::Interface::Quillon {

// Prepares what a state needs before its content starts and releases it when the state
// is left.
class IStateResourceLoader {
public:
    virtual ~IStateResourceLoader() = default;
    virtual Engine::Tasks::Task<> LoadResources(
        std::shared_ptr<Core::Interface::GameState::IGameStateContext> context) = 0;
    virtual void UnloadResources() = 0;
};

class ICoreStateResourceLoader : public virtual IStateResourceLoader {};
class IMetaStateResourceLoader : public virtual IStateResourceLoader {};

}  // namespace Game::Interface::Quillon
