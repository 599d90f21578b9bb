#pragma once

#include "Engine/Tasks/Task.h"

namespace Core::Interface::UI {

// A view that shows and hides itself; neither task ever fails.
class IUIComponent {
public:
    virtual ~IUIComponent() = default;
    virtual Engine::Tasks::Task<> Show() = 0;
    virtual Engine::Tasks::Task<> Hide() = 0;
};

}  // namespace Core::Interface::UI
