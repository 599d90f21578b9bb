#pragma once

#include <string>

namespace Core::Interface::UI {

// A view injected into a host view's root.
class IUIModule {
public:
    virtual ~IUIModule() = default;
    virtual const std::string& InstanceID() const = 0;
};

}  // namespace Core::Interface::UI
