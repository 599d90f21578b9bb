#pragma once

#include "Core/Interface/Haptic/HapticType.h"

namespace Core::Interface::Haptic {

// Short vibration feedback for gameplay and screens. Plays only when a vibration backend
// is bound and available, the phone is not in silent mode and the player's haptic switch
// is on; otherwise every play does nothing. The switch lives in the profile, so Enabled
// and Play read it only once the profile is loaded (before that the service is
// unavailable). Main thread only.
class IHapticManager {
public:
    virtual ~IHapticManager() = default;

    // The backend exists and reports itself available.
    virtual bool IsAvailable() const = 0;
    // IsAvailable and the stored switch.
    virtual bool Enabled() const = 0;
    // Stores the switch, also while unavailable.
    virtual void SetEnabled(bool value) = 0;
    virtual void Play(HapticType type) = 0;
    // A constant vibration.
    virtual void Play(float amplitude, float frequency, float duration) = 0;
    // Stops the backend (when bound), whatever the switch.
    virtual void Stop() = 0;
};

}  // namespace Core::Interface::Haptic
