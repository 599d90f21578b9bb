#pragma once

#include <cstdint>

namespace Core::Interface::Requirements {

// The comparison of a typed requirement: current OP target. A value outside EQ..MOD (an
// unreadable operator in a document) fails every comparison.
enum class Operator : std::int32_t {
    EQ = 0,   // "=="
    NE = 1,   // "!="
    LT = 2,   // "<"
    LE = 3,   // "<="
    GT = 4,   // ">"
    GE = 5,   // ">="
    MOD = 6,  // "MOD": current is a multiple of target
};

// The operator that a document could not name.
inline constexpr Operator InvalidOperator = static_cast<Operator>(-1);

inline bool IsValid(Operator op) {
    const auto value = static_cast<std::int32_t>(op);
    return value >= 0 && value <= 6;
}

}  // namespace Core::Interface::Requirements
