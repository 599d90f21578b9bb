/*
 * Evaluates logic nodes by finding the node's class with dynamic_cast and passing each child back
 * to the registry. Check gives the verdict and stops at the first child that decides it.
 * EvalCurrent and EvalTarget give a pair of values instead, such as 2 and 3 for an AND with two of
 * its three children holding.
 */
#include "Core/Requirements/LogicChecker.h"

#include <cstdint>
#include <stdexcept>

namespace Core::Requirements {

using Core::Interface::Requirements::IRequirement;
using Core::Interface::Requirements::RequirementList;

namespace {

// Tells an absent list from an empty one: the first throws and names the list, the second is
// returned as it is.
const RequirementList& ListOf(const std::optional<RequirementList>& list, const char* name) {
    if (!list) throw std::invalid_argument(std::string("The ") + name + " list is absent");
    return *list;
}

}  // namespace

// Asked again for each child, so a disposal in the middle of a walk throws at the next child
// instead of dereferencing null.
RequirementChecker& LogicChecker::Registry() const {
    if (!Checker()) throw std::logic_error("The logic checker is disposed");
    return *Checker();
}

bool LogicChecker::Check(const IRequirement& requirement) {
    if (const auto* all = dynamic_cast<const RequirementAND*>(&requirement)) {
        for (const auto& child : ListOf(all->AND(), "AND"))
            if (!Registry().Check(child)) return false;
        return true;
    }
    if (const auto* any = dynamic_cast<const RequirementOR*>(&requirement)) {
        for (const auto& child : ListOf(any->OR(), "OR"))
            if (Registry().Check(child)) return true;
        // An empty OR ends here too, since it has no child that holds.
        return false;
    }
    if (const auto* negation = dynamic_cast<const RequirementNOT*>(&requirement))
        return !Registry().Check(negation->NOT());
    return false;  // DISABLED, and any class that is not a logic node
}

std::any LogicChecker::EvalCurrent(const IRequirement& requirement) {
    if (const auto* all = dynamic_cast<const RequirementAND*>(&requirement)) {
        // Unlike Check, this visits each child even after a failure, as the count needs them all.
        std::int32_t passing = 0;
        for (const auto& child : ListOf(all->AND(), "AND"))
            if (Registry().Check(child)) ++passing;
        return passing;
    }
    if (const auto* any = dynamic_cast<const RequirementOR*>(&requirement)) {
        for (const auto& child : ListOf(any->OR(), "OR"))
            if (Registry().Check(child)) return std::int32_t{1};
        return std::int32_t{0};
    }
    // Inverted so that it meets the target of 1 exactly when the child fails.
    if (const auto* negation = dynamic_cast<const RequirementNOT*>(&requirement))
        return std::int32_t{Registry().Check(negation->NOT()) ? 0 : 1};
    // DISABLED gives a bool, not a std::int32_t, and its target is false as well, so equal values
    // do not mean that the node holds; Check decides that.
    if (dynamic_cast<const RequirementDISABLED*>(&requirement)) return false;
    // An empty std::any marks a class that is not a logic node, so test has_value before casting.
    return {};
}

std::any LogicChecker::EvalTarget(const IRequirement& requirement) {
    // Narrowed to std::int32_t to match the type of the count from EvalCurrent.
    if (const auto* all = dynamic_cast<const RequirementAND*>(&requirement))
        return static_cast<std::int32_t>(ListOf(all->AND(), "AND").size());
    if (dynamic_cast<const RequirementOR*>(&requirement) || dynamic_cast<const RequirementNOT*>(&requirement))
        return std::int32_t{1};
    if (dynamic_cast<const RequirementDISABLED*>(&requirement)) return false;
    return {};
}

}  // namespace Core::Requirements
