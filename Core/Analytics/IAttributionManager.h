#pragma once

#include <optional>
#include <string>

#include "Core/Common/Base/Properties.h"

namespace Core::Analytics {

// Milestone events for the attribution service. Main thread only.
class IAttributionManager {
public:
    virtual ~IAttributionManager() = default;

    // Sent under the token its settings map the name to; a name they do not know is dropped.
    virtual void Track(const std::string& name,
                       const std::optional<Core::Common::Properties>& parameters = std::nullopt) = 0;
};

}  // namespace Core::Analytics
