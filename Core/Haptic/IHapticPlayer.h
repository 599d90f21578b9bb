#pragma once

#include "Core/Interface/Haptic/HapticType.h"

namespace Core::Haptic {

// The vibration backend under the haptic service: the device's haptics library together
// with the phone's ringer mode and vibrator.
class IHapticPlayer {
public:
    virtual ~IHapticPlayer() = default;

    // False until Initialize found a vibrator.
    virtual bool IsAvailable() const = 0;
    // The phone is in silent ringer mode.
    virtual bool IsMutedBySystem() = 0;
    // Sets the library's global enabled flag to the initial state and finds the vibrator.
    virtual void Initialize(bool initialState) = 0;
    virtual void Play(Core::Interface::Haptic::HapticType type) = 0;
    virtual void Play(float amplitude, float frequency, float duration) = 0;
    virtual void Stop() = 0;
    // Logs the device's capabilities.
    virtual void Debug() = 0;
};

}  // namespace Core::Haptic
