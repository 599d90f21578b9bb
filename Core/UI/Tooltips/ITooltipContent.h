#pragma once

#include "Engine/Tasks/Task.h"

namespace Core::UI {

// A content module with its own entrance and exit, awaited after the bubble's entrance and
// before its exit.
class ITooltipContent {
public:
    virtual ~ITooltipContent() = default;
    virtual Engine::Tasks::Task<> Show() = 0;
    virtual Engine::Tasks::Task<> Hide() = 0;
};

}  // namespace Core::UI
