#pragma once

#include <any>

#include "Core/Requirements/RequirementAND.h"
#include "Core/Requirements/RequirementCheckerBase.h"
#include "Core/Requirements/RequirementDISABLED.h"
#include "Core/Requirements/RequirementNOT.h"
#include "Core/Requirements/RequirementOR.h"

namespace Core::Requirements {

// The checker of AND, OR, NOT and DISABLED; children go through the registry, so any kind
// nests. A node of another class fails and has no values.
class LogicChecker final
    : public RequirementCheckerBase<RequirementAND, RequirementOR, RequirementNOT, RequirementDISABLED> {
public:
    std::any EvalCurrent(const Core::Interface::Requirements::IRequirement& requirement) override;
    std::any EvalTarget(const Core::Interface::Requirements::IRequirement& requirement) override;
    bool Check(const Core::Interface::Requirements::IRequirement& requirement) override;

private:
    RequirementChecker& Registry() const;
};

}  // namespace Core::Requirements
