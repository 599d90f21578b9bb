#pragma once

#include <memory>

#include "Core/Interface/Requirements/IRequirement.h"

namespace Core::Requirements {

// Holds when its child fails; an absent child passes, so NOT of nothing fails. The child is
// written as a polymorphic object alone, named by "$type".
class RequirementNOT final : public Core::Interface::Requirements::IRequirement {
public:
    RequirementNOT() = default;
    explicit RequirementNOT(std::shared_ptr<Core::Interface::Requirements::IRequirement> child)
        : _not(std::move(child)) {}

    const std::shared_ptr<Core::Interface::Requirements::IRequirement>& NOT() const { return _not; }

    template <class V>
    void Describe(V& v) {
        v("NOT", _not);
    }

private:
    std::shared_ptr<Core::Interface::Requirements::IRequirement> _not;
};

}  // namespace Core::Requirements
