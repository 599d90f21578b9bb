#pragma once

#include <memory>

#include "Core/Interface/Advert/IConsentManager.h"
#include "Core/Interface/Setup/ISetupable.h"
#include "Core/Interface/Setup/SetupAttribute.h"
#include "Engine/Container/IInjectable.h"

namespace Core::Advert {
class MediationLoader;
}

namespace Core::GDPR {

// Privacy consent over the mediation's consent flow. Its set-up never waits on the network
// or on the player: the start goes on with the answer the mediation holds or with none yet;
// the player is asked later, through ShowConsent.
class GDPRManager : public Core::Interface::Setup::ISetupable,
                    public Core::Interface::Advert::IConsentManager,
                    public Engine::Container::IInjectable {
public:
    static Core::Interface::Setup::SetupAttribute SetupDeclaration();

    void Inject(Engine::Container::Injector& injector) override;
    void Set(std::shared_ptr<Core::Advert::MediationLoader> loader) { _loader = std::move(loader); }

    Engine::Tasks::Task<bool> Setup() override;

    bool IsConsentRequired() const override;
    void ShowPrivacy() override;
    void ShowConsent() override;

private:
    std::shared_ptr<Core::Advert::MediationLoader> _loader;
};

}  // namespace Core::GDPR
