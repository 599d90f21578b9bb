#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "Core/Json/Version.h"
#include "Core/Requirements/Requirement.h"

namespace Core::Requirements {

// The comparison rule of each value type: current OP target, target the node's Value.
// An operator outside EQ..MOD fails every comparison.
class RequirementExtensions {
public:
    // The scale of float comparisons.
    static constexpr std::int64_t PRECISION = 100000000;

    static bool Check(const Requirement<bool>& requirement, bool current);
    static bool Check(const Requirement<std::string>& requirement, const std::string& current);
    static bool Check(const Requirement<std::int32_t>& requirement, std::int32_t current);
    static bool Check(const Requirement<std::int64_t>& requirement, std::int64_t current);
    // Both values scaled by PRECISION in single precision and truncated to 64-bit integers,
    // then the integer rules; a scaled value outside the 64-bit range fails (logged).
    static bool Check(const Requirement<float>& requirement, float current);
    // A version kind: the target text parsed as a version of two to four components; an
    // unparsable target fails; MOD fails.
    static bool Check(const Requirement<std::string>& requirement, const Core::Json::Version& current);

    // Enums and other value types: EQ and NE by value, every other operator fails.
    template <class T>
    requires(!std::is_same_v<T, bool> && !std::is_arithmetic_v<T> &&
             !std::is_same_v<T, std::string>) static bool Check(const Requirement<T>& requirement,
                                                                const T& current) {
        using Core::Interface::Requirements::Operator;
        switch (requirement.Operator()) {
            case Operator::EQ:
                return current == requirement.Value();
            case Operator::NE:
                return !(current == requirement.Value());
            default:
                return false;
        }
    }

    // The integer rule itself (MOD by 0: only 0 passes; by -1: everything passes).
    static bool CompareIntegers(Core::Interface::Requirements::Operator op, std::int64_t current,
                                std::int64_t target);
};

}  // namespace Core::Requirements
