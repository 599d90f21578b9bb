#pragma once

#include <string>

#include "Core/UI/Hud/WidgetState.h"

namespace Core::UI {

// One widget id and the state a controller gives it.
class IWidgetSettings {
public:
    virtual ~IWidgetSettings() = default;
    virtual const std::string& ID() const = 0;
    virtual WidgetState State() const = 0;
};

}  // namespace Core::UI
