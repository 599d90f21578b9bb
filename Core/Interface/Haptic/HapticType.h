#pragma once

#include <array>
#include <string_view>

namespace Core::Interface::Haptic {

// The vibration presets. The values are the haptics library's own preset numbers, so a
// HapticType is handed to the library unchanged.
enum class HapticType : int {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
    None = -1
};

// Every value in ascending order, None last.
inline constexpr std::array<HapticType, 10> AllHapticTypes{
    HapticType::Selection,   HapticType::Success,      HapticType::Warning,     HapticType::Failure,
    HapticType::LightImpact, HapticType::MediumImpact, HapticType::HeavyImpact, HapticType::RigidImpact,
    HapticType::SoftImpact,  HapticType::None};

constexpr std::string_view HapticTypeName(HapticType type) {
    switch (type) {
        case HapticType::Selection:
            return "Selection";
        case HapticType::Success:
            return "Success";
        case HapticType::Warning:
            return "Warning";
        case HapticType::Failure:
            return "Failure";
        case HapticType::LightImpact:
            return "LightImpact";
        case HapticType::MediumImpact:
            return "MediumImpact";
        case HapticType::HeavyImpact:
            return "HeavyImpact";
        case HapticType::RigidImpact:
            return "RigidImpact";
        case HapticType::SoftImpact:
            return "SoftImpact";
        case HapticType::None:
            return "None";
    }
    return "None";
}

}  // namespace Core::Interface::Haptic
