#pragma once

namespace Core::Items {

// What a recharged pack changes: the maximum (units added) or the interval (seconds taken).
enum class RechargeType : int {
    Capacity = 0,
    Interval = 1,
};

inline const char* ToString(RechargeType type) {
    switch (type) {
        case RechargeType::Capacity:
            return "Capacity";
        case RechargeType::Interval:
            return "Interval";
    }
    return "Unknown";
}

}  // namespace Core::Items
