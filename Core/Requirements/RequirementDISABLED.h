/*
 * Defines a node without fields whose text is a constant; the failing verdict comes from its
 * checker, not from the class itself.
 */
#pragma once

#include <string>

#include "Core/Interface/Requirements/IRequirement.h"

namespace Core::Requirements {

// A node that never holds.
class RequirementDISABLED final : public Core::Interface::Requirements::IRequirement {
public:
    std::string ToString() const override { return Parameter(); }
    std::string Parameter() const { return "DISABLED"; }

    template <class V>
    void Describe(V&) {}
};

}  // namespace Core::Requirements
