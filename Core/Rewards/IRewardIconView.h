#pragma once

#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace Core::Rewards {

// A module that decorates the reward screen (a chest, a gift): it shows with the screen,
// opens before the first page and hides while the page flies in.
class IRewardIconView {
public:
    virtual ~IRewardIconView() = default;
    virtual Engine::Tasks::Task<> Show(Engine::Tasks::CancellationToken token) = 0;
    virtual Engine::Tasks::Task<> Open(Engine::Tasks::CancellationToken token) = 0;
    virtual Engine::Tasks::Task<> Hide(Engine::Tasks::CancellationToken token) = 0;
};

}  // namespace Core::Rewards
