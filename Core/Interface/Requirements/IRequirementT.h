#pragma once

#include <string>

#include "Core/Interface/Requirements/Operator.h"

namespace Core::Interface::Requirements {

// The uniform read view of a typed comparison (segment ids, diagnostics).
class IRequirementT {
public:
    virtual ~IRequirementT() = default;

    virtual std::string Parameter() const = 0;
    virtual Requirements::Operator Operator() const = 0;
    // The target as invariant text ("True"/"False" for bools, an enum's member name).
    virtual std::string ValueText() const = 0;
};

}  // namespace Core::Interface::Requirements
