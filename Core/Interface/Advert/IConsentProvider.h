#pragma once

#include <optional>

#include "Engine/Runtime/Signal.h"

namespace Core::Interface::Advert {

// The player's consent answer as the ad mediation reports it. Every flag has no value
// until the player has answered.
class IConsentProvider {
public:
    virtual ~IConsentProvider() = default;
    virtual std::optional<bool> GoogleAllowAdStorage() const = 0;
    virtual std::optional<bool> GoogleAllowAdUserData() const = 0;
    virtual std::optional<bool> GoogleAllowAdPersonalization() const = 0;
    // Fires on the main thread after each answer.
    virtual Engine::Runtime::Signal<>& OnConsentUpdate() = 0;
};

}  // namespace Core::Interface::Advert
