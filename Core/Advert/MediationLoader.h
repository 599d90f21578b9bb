#pragma once

#include <memory>
#include <optional>

#include "Core/Interface/Advert/IConsentProvider.h"
#include "Core/Interface/Setup/ISetupable.h"
#include "Core/Interface/Setup/SetupAttribute.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Runtime/Signal.h"

namespace Engine::Sdk {
class AdMediation;
struct ConsentChoices;
}  // namespace Engine::Sdk

namespace Core::Advert {

class AdvertManager;

// Starts the ad mediation with the placements' ad units and provides the player's consent
// answer. Its set-up never waits on the network or on the player: it starts the mediation
// and succeeds at once (the placements load their ads when the mediation reports it is
// initialised), with the consent the mediation holds or with none yet. With ads disabled
// the mediation is not started at all.
class MediationLoader : public Core::Interface::Setup::ISetupable,
                        public Core::Interface::Advert::IConsentProvider,
                        public Engine::Container::IInjectable,
                        public std::enable_shared_from_this<MediationLoader> {
public:
    static Core::Interface::Setup::SetupAttribute SetupDeclaration();

    MediationLoader() = default;
    MediationLoader(const MediationLoader&) = delete;
    MediationLoader& operator=(const MediationLoader&) = delete;
    ~MediationLoader() override;

    void Inject(Engine::Container::Injector& injector) override;
    void Set(std::shared_ptr<Engine::Sdk::AdMediation> mediation, std::shared_ptr<AdvertManager> manager);

    Engine::Tasks::Task<bool> Setup() override;

    // Opens the mediation's consent flow; its answer reaches the consent flags.
    void RequestConsent();
    // Takes an answer (none: the player closed the flow without answering).
    void ApplyConsent(const std::optional<Engine::Sdk::ConsentChoices>& choices);

    std::optional<bool> GoogleAllowAdStorage() const override { return _adStorage; }
    std::optional<bool> GoogleAllowAdUserData() const override { return _adUserData; }
    std::optional<bool> GoogleAllowAdPersonalization() const override { return _adPersonalization; }
    Engine::Runtime::Signal<>& OnConsentUpdate() override { return _onConsentUpdate; }

    const std::shared_ptr<Engine::Sdk::AdMediation>& Mediation() const { return _mediation; }

private:
    std::shared_ptr<Engine::Sdk::AdMediation> _mediation;
    std::shared_ptr<AdvertManager> _manager;
    std::optional<bool> _adStorage;
    std::optional<bool> _adUserData;
    std::optional<bool> _adPersonalization;
    Engine::Runtime::Signal<> _onConsentUpdate;
    std::optional<Engine::Runtime::Signal<>::Handle> _initialized;
};

}  // namespace Core::Advert
