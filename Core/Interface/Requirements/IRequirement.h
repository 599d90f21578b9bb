#pragma once

#include <string>

#include "Core/Json/JsonPolymorphicBase.h"

namespace Core::Interface::Requirements {

// Marker of every requirement node; lists of conditions are lists of it. Nodes are
// configuration data, immutable once read; checkers registered in the RequirementChecker
// evaluate them. Abstract, so that a document can only create a registered node class.
class IRequirement : public virtual Core::Json::JsonPolymorphicBase {
public:
    ~IRequirement() override = 0;

    // The node's text in log lines: the compared parameter of typed nodes; empty means the
    // class's short name.
    virtual std::string ToString() const { return {}; }
};

inline IRequirement::~IRequirement() = default;

}  // namespace Core::Interface::Requirements
