#pragma once

#include <optional>
#include <string>

#include "Core/Common/Base/Properties.h"

namespace Core::Attribution {

// Milestone events for the attribution service. Main thread only.
class IAttributionManager {
public:
    virtual ~IAttributionManager() = default;

    // Forwarded only when the settings list the name, under its token or else the name.
    virtual void Track(const std::string& name,
                       const std::optional<Core::Common::Properties>& parameters = std::nullopt) = 0;
};

}  // namespace Core::Attribution
