#pragma once

#include <string>

#include "Core/Common/AssetReferences/AssetKey.h"

namespace Core::Interface::UI {

// What a feature wants shown inside a host view: the module's template (Key), the named
// root it goes into, its identity within that root and its rank there.
class IUIModuleInjection {
public:
    virtual ~IUIModuleInjection() = default;
    virtual const Core::Common::AssetKey& Key() const = 0;
    virtual const std::string& RootID() const = 0;
    virtual const std::string& InstanceID() const = 0;
    virtual int Order() const = 0;
};

}  // namespace Core::Interface::UI
