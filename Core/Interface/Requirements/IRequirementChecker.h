#pragma once

#include <any>

#include "Core/Interface/Requirements/IRequirement.h"

namespace Core::Interface::Requirements {

// Evaluates the node classes it installed in the RequirementChecker. An empty std::any is
// the "no value" of a node it does not handle. May throw: the registry logs and fails.
class IRequirementChecker {
public:
    virtual ~IRequirementChecker() = default;

    // The current value of the node's parameter, in the node's value type.
    virtual std::any EvalCurrent(const IRequirement& requirement) = 0;
    // The value the current one is compared against (as a rule the node's Value).
    virtual std::any EvalTarget(const IRequirement& requirement) = 0;
    virtual bool Check(const IRequirement& requirement) = 0;
};

}  // namespace Core::Interface::Requirements
