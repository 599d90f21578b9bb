#pragma once

#include <optional>

#include "Core/Interface/Requirements/RequirementList.h"

namespace Core::Requirements {

// Holds when some child holds; an empty list fails. A list absent from the document
// (no "OR") makes the check fail through the registry's logged exception.
class RequirementOR final : public Core::Interface::Requirements::IRequirement {
public:
    RequirementOR() = default;
    explicit RequirementOR(Core::Interface::Requirements::RequirementList children)
        : _or(std::move(children)) {}

    const std::optional<Core::Interface::Requirements::RequirementList>& OR() const { return _or; }

    template <class V>
    void Describe(V& v) {
        v("OR", _or, Core::Interface::Requirements::JsonConverterRequirementList());
    }

private:
    std::optional<Core::Interface::Requirements::RequirementList> _or;
};

}  // namespace Core::Requirements
