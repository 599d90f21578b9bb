#pragma once

namespace Core::Interface::Advert {

class IConsentManager {
public:
    virtual ~IConsentManager() = default;
    // The player must be asked for consent (a consent region, no answer yet).
    virtual bool IsConsentRequired() const = 0;
    virtual void ShowPrivacy() = 0;
    // Opens consent management; the answer reaches IConsentProvider.
    virtual void ShowConsent() = 0;
};

}  // namespace Core::Interface::Advert
