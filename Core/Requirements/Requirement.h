#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Core/Interface/Requirements/IRequirement.h"
#include "Core/Interface/Requirements/IRequirementT.h"
#include "Core/Requirements/JsonConverterOperator.h"
#include "Core/Requirements/RequirementText.h"

namespace Core::Requirements {

// Base of every typed comparison: a class named "Requirement" + the compared parameter
// (RequirementCoreLevel compares CoreLevel), registered for polymorphic JSON under its
// class name, with a checker of its own module. Subclasses describe their own fields after
// calling Requirement<T>::Describe.
template <class T>
class Requirement : public Core::Interface::Requirements::IRequirement,
                    public Core::Interface::Requirements::IRequirementT {
public:
    using ValueType = T;

    std::string ToString() const override { return Parameter(); }
    // The short class name without its leading "Requirement".
    std::string Parameter() const override { return RequirementText::ParameterOf(typeid(*this)); }

    Core::Interface::Requirements::Operator Operator() const override { return _operator; }
    void SetOperator(Core::Interface::Requirements::Operator value) { _operator = value; }
    const T& Value() const { return _value; }
    void SetValue(T value) { _value = std::move(value); }
    // The configuration editor's choice list; the base offers none.
    virtual std::vector<T> Values() const { return {}; }

    std::string ValueText() const override { return RequirementText::Invariant(_value); }

    template <class V>
    void Describe(V& v) {
        v("Operator", _operator, JsonConverterOperator());
        v("Value", _value);
    }

private:
    Core::Interface::Requirements::Operator _operator = Core::Interface::Requirements::Operator::EQ;
    T _value{};
};

}  // namespace Core::Requirements
