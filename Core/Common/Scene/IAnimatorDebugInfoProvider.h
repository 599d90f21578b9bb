#pragma once

#include <string>

namespace Core::Common {

// A component that adds its own text to DebugStateBehaviour's log lines.
class IAnimatorDebugInfoProvider {
public:
    virtual ~IAnimatorDebugInfoProvider() = default;
    virtual std::string DebugInfo() const = 0;
};

}  // namespace Core::Common
