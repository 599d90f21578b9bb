/*
 * Supplies the requirement kinds, the checker and the node factory that the requirement tests
 * share. RegisterTestKinds gives kinds their JSON names and has to run before a text naming them
 * is read. Node builds a kind directly in code and needs no registration for that. TestIntChecker
 * passes its settable current value to the same comparison that the tests call directly.
 */
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "Core/Json/JsonPolymorphBuilder.h"
#include "Core/Requirements/Requirement.h"
#include "Core/Requirements/RequirementCheckerBase.h"
#include "Core/Requirements/RequirementExtensions.h"
#include "Core/Requirements/RequirementTypes.h"

namespace Core::Requirements::Testing {

// Kinds of the tests, one per value type.
class RequirementTestInt : public Requirement<std::int32_t> {};
class RequirementTestLong final : public Requirement<std::int64_t> {};
class RequirementTestFloat final : public Requirement<float> {};
class RequirementTestBool final : public Requirement<bool> {};
class RequirementTestString final : public Requirement<std::string> {};
// Holds its target as text, like the string kind; the separate class is what tells a version from
// a plain string.
class RequirementTestVersion final : public Requirement<std::string> {};
// A subclass of a registered kind: it has no checker of its own.
class RequirementTestIntSub final : public RequirementTestInt {};

// The version kind and the int subclass get no JSON name here, so a test that wants to read them
// from text must register them itself.
inline void RegisterTestKinds() {
    using Core::Json::JsonPolymorphAttribute;
    using Core::Json::JsonPolymorphBuilder;
    RequirementTypes::Register();
    JsonPolymorphBuilder::Register<RequirementTestInt>("Tests.RequirementTestInt, Tests",
                                                       JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<RequirementTestLong>("Tests.RequirementTestLong, Tests",
                                                        JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<RequirementTestFloat>("Tests.RequirementTestFloat, Tests",
                                                         JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<RequirementTestBool>("Tests.RequirementTestBool, Tests",
                                                        JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<RequirementTestString>("Tests.RequirementTestString, Tests",
                                                          JsonPolymorphAttribute());
}

// The int kind's checker: the current value is whatever the test sets; Throw makes every
// evaluation throw "boom".
class TestIntChecker final : public RequirementCheckerBase<RequirementTestInt> {
public:
    std::int32_t Current = 0;
    bool Throw = false;
    // Counts calls of Check, including those that throw, since the increment comes first.
    // EvalCurrent and EvalTarget leave it alone.
    int Checks = 0;

    std::any EvalCurrent(const Core::Interface::Requirements::IRequirement&) override {
        if (Throw) throw std::runtime_error("boom");
        // The any holds a std::int32_t, and a caller must cast it to exactly that type.
        return Current;
    }
    std::any EvalTarget(const Core::Interface::Requirements::IRequirement& requirement) override {
        if (Throw) throw std::runtime_error("boom");
        // The cast is unchecked, so the checker may be given only RequirementTestInt nodes or
        // nodes of a class derived from it.
        return static_cast<const RequirementTestInt&>(requirement).Value();
    }
    bool Check(const Core::Interface::Requirements::IRequirement& requirement) override {
        ++Checks;
        if (Throw) throw std::runtime_error("boom");
        return RequirementExtensions::Check(static_cast<const RequirementTestInt&>(requirement), Current);
    }
};

// Returns the concrete type, so a test can call the kind's own getters, and the pointer still
// converts to a list element.
template <class TNode>
std::shared_ptr<TNode> Node(Core::Interface::Requirements::Operator op, typename TNode::ValueType value) {
    auto node = std::make_shared<TNode>();
    node->SetOperator(op);
    node->SetValue(std::move(value));
    return node;
}

}  // namespace Core::Requirements::Testing
