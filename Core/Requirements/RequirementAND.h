#pragma once

#include <optional>

#include "Core/Interface/Requirements/RequirementList.h"

namespace Core::Requirements {

// Holds when every child holds; an empty list holds. A list absent from the document
// (no "AND") makes the check fail through the registry's logged exception.
class RequirementAND final : public Core::Interface::Requirements::IRequirement {
public:
    RequirementAND() = default;
    explicit RequirementAND(Core::Interface::Requirements::RequirementList children)
        : _and(std::move(children)) {}

    const std::optional<Core::Interface::Requirements::RequirementList>& AND() const { return _and; }

    template <class V>
    void Describe(V& v) {
        v("AND", _and, Core::Interface::Requirements::JsonConverterRequirementList());
    }

private:
    std::optional<Core::Interface::Requirements::RequirementList> _and;
};

}  // namespace Core::Requirements
