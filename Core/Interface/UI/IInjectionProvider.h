#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Interface/UI/IUIModuleInjection.h"

namespace Core::Interface::UI {

// A feature that offers views for a context (a host's root id); none while it is inactive.
class IInjectionProvider {
public:
    virtual ~IInjectionProvider() = default;
    virtual std::vector<std::shared_ptr<IUIModuleInjection>> GetInjections(const std::string& context) = 0;
};

}  // namespace Core::Interface::UI
