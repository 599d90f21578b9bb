#pragma once

#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace Core::Interface::UI {

// A view that its host initializes after injecting it.
class IUIModuleInitializable {
public:
    virtual ~IUIModuleInitializable() = default;
    virtual Engine::Tasks::Task<> Initialize(Engine::Tasks::CancellationToken token) = 0;
};

}  // namespace Core::Interface::UI
