#pragma once

#include <any>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "Core/Interface/Requirements/IRequirementChecker.h"
#include "Core/Interface/Requirements/RequirementList.h"

namespace Core::Requirements {

// The one registry of checkers, by the node's exact runtime class (a subclass of a
// registered class has none of its own). It knows its checkers without owning them: the
// containers that made them do, and a checker uninstalls itself when it is disposed.
// Nothing leaves Check or the evaluations: failures are logged and fail. Main thread only.
class RequirementChecker {
public:
    using IRequirement = Core::Interface::Requirements::IRequirement;
    using IRequirementChecker = Core::Interface::Requirements::IRequirementChecker;

    // Maps each class to the checker; a class mapped before is mapped to the new one.
    void Install(const std::shared_ptr<IRequirementChecker>& checker,
                 const std::vector<std::type_index>& types);
    template <class... TNodes>
    void Install(const std::shared_ptr<IRequirementChecker>& checker) {
        Install(checker, {std::type_index(typeid(TNodes))...});
    }
    // Removes every class mapped to that checker.
    void Uninstall(const IRequirementChecker* checker);

    // An absent node passes.
    bool Check(const IRequirement* requirement);
    bool Check(const std::shared_ptr<IRequirement>& requirement) { return Check(requirement.get()); }
    // True when no node fails; an absent or empty list passes.
    bool Check(const Core::Interface::Requirements::RequirementList* requirements) {
        return Test(requirements) == nullptr;
    }
    bool Check(const Core::Interface::Requirements::RequirementList& requirements) {
        return Check(&requirements);
    }
    // The first failing node (later ones are not evaluated), or null.
    std::shared_ptr<IRequirement> Test(const Core::Interface::Requirements::RequirementList* requirements);

    // Empty when there is no checker, it throws, or the node is absent (each logged).
    std::any EvalCurrent(const IRequirement* requirement);
    std::any EvalTarget(const IRequirement* requirement);
    // The result when it is a T, else T's default.
    template <class T>
    T EvalCurrent(const IRequirement* requirement) {
        return Typed<T>(EvalCurrent(requirement));
    }
    template <class T>
    T EvalTarget(const IRequirement* requirement) {
        return Typed<T>(EvalTarget(requirement));
    }

    // The checker of the class, if any (diagnostics and tests).
    std::shared_ptr<IRequirementChecker> Find(const std::type_info& type) const;

private:
    template <class T>
    static T Typed(const std::any& value) {
        if (const T* typed = std::any_cast<T>(&value)) return *typed;
        return T{};
    }
    std::any Eval(const IRequirement* requirement, bool current);

    std::unordered_map<std::type_index, std::weak_ptr<IRequirementChecker>> _checkers;
};

}  // namespace Core::Requirements
