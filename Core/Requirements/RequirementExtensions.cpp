/*
 * Decides whether a current value satisfies a node's operator and target, with one overload per
 * value type. The integer overloads and the float one end in CompareIntegers, floats after
 * scaling; bool and string share EqualityOnly; versions are parsed from the target text and
 * ordered. An operator that a type does not support gives false, not an error.
 */
#include "Core/Requirements/RequirementExtensions.h"

#include <optional>

#include <fmt/format.h>

#include "Engine/Log/Log.h"

namespace Core::Requirements {

using Core::Interface::Requirements::Operator;

namespace {

// Ordering operators and MOD fail here even on equal values: true GE true is false.
bool EqualityOnly(Operator op, bool equal) {
    switch (op) {
        case Operator::EQ:
            return equal;
        case Operator::NE:
            return !equal;
        default:
            return false;
    }
}

// 2^63 as a float, exactly: the first value past the signed 64-bit range.
constexpr float kTwoPow63 = 9223372036854775808.0f;

std::optional<std::int64_t> Scaled(float value, const std::string& parameter) {
    const float product = value * static_cast<float>(RequirementExtensions::PRECISION);
    // The range is tested before the cast because converting an out-of-range float to an integer
    // is undefined. A value of 1e11 scales to about 1e19, past 2^63 (about 9.22e18), and is
    // refused; 0.5 gives 50000000.
    if (!(product >= -kTwoPow63 && product < kTwoPow63)) {  // NaN fails too
        Engine::Log::Error(
            fmt::format("[RequirementExtensions] {} compares {} beyond the float range", parameter, value));
        return std::nullopt;
    }
    return static_cast<std::int64_t>(product);
}

}  // namespace

// MOD asks whether current is a multiple of target: 15 MOD 5 holds, 16 MOD 5 does not. An operator
// value outside the cases leaves the switch and fails.
bool RequirementExtensions::CompareIntegers(Operator op, std::int64_t current, std::int64_t target) {
    switch (op) {
        case Operator::EQ:
            return current == target;
        case Operator::NE:
            return current != target;
        case Operator::LT:
            return current < target;
        case Operator::LE:
            return current <= target;
        case Operator::GT:
            return current > target;
        case Operator::GE:
            return current >= target;
        case Operator::MOD:
            // Never a remainder by 0 or -1: the first is undefined, the second traps at the
            // lowest value.
            if (target == 0) return current == 0;
            if (target == -1) return true;
            return current % target == 0;
    }
    return false;
}

bool RequirementExtensions::Check(const Requirement<bool>& requirement, bool current) {
    return EqualityOnly(requirement.Operator(), current == requirement.Value());
}

bool RequirementExtensions::Check(const Requirement<std::string>& requirement, const std::string& current) {
    return EqualityOnly(requirement.Operator(), current == requirement.Value());
}

bool RequirementExtensions::Check(const Requirement<std::int32_t>& requirement, std::int32_t current) {
    return CompareIntegers(requirement.Operator(), current, requirement.Value());
}

bool RequirementExtensions::Check(const Requirement<std::int64_t>& requirement, std::int64_t current) {
    return CompareIntegers(requirement.Operator(), current, requirement.Value());
}

bool RequirementExtensions::Check(const Requirement<float>& requirement, float current) {
    const std::optional<std::int64_t> scaledCurrent = Scaled(current, requirement.Parameter());
    const std::optional<std::int64_t> scaledTarget = Scaled(requirement.Value(), requirement.Parameter());
    // A side that cannot be scaled fails the check under every operator, NE included. Otherwise
    // 1.5 MOD 0.5 becomes 150000000 % 50000000, which is 0 and holds.
    if (!scaledCurrent || !scaledTarget) return false;
    return CompareIntegers(requirement.Operator(), *scaledCurrent, *scaledTarget);
}

bool RequirementExtensions::Check(const Requirement<std::string>& requirement,
                                  const Core::Json::Version& current) {
    const std::optional<Core::Json::Version> target = Core::Json::Version::TryParse(requirement.Value());
    // Fails before the operator is looked at, so even NE does not hold against an unparsable
    // target.
    if (!target) return false;
    switch (requirement.Operator()) {
        case Operator::EQ:
            return current == *target;
        case Operator::NE:
            return current != *target;
        case Operator::LT:
            return current < *target;
        case Operator::LE:
            return current <= *target;
        case Operator::GT:
            return current > *target;
        case Operator::GE:
            return current >= *target;
        default:
            return false;
    }
}

}  // namespace Core::Requirements
