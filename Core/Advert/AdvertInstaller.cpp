/*
 * Fills the container with the ad services, sharing one configuration object and one mediation
 * adapter among whatever asks for them.
 */
#include "Core/Advert/AdvertInstaller.h"

#include "Core/Advert/AdvertJournalKeeper.h"
#include "Core/Advert/AdvertManager.h"
#include "Core/Advert/MediationLoader.h"
#include "Core/Interface/Advert/IAdvertManager.h"
#include "Core/Interface/Advert/IConsentProvider.h"
#include "Core/Interface/Setup/SetupFactory.h"
#include "Engine/Container/Container.h"
#include "Engine/Sdk/AdMediation.h"

namespace Core::Advert {

void AdvertInstaller::InstallBindings(Engine::Container::Container& container) {
    // Created even if the container already has an adapter; IfNotBound then leaves the existing
    // binding in place.
    auto mediation = _mediation ? _mediation : std::make_shared<Engine::Sdk::AdMediation>();
    container.Bind<Engine::Sdk::AdMediation>().IfNotBound().FromInstance(mediation);
    container.Bind<AdvertConfig>().FromInstance(_config);
    container.Bind<AdvertJournalKeeper>().AsSingle();
    // One manager answers for both the class and its interface, and NonLazy creates it without
    // waiting for a first request.
    container.Bind<AdvertManager, Core::Interface::Advert::IAdvertManager>()
        .To<AdvertManager>()
        .AsSingle()
        .NonLazy();
    Core::Interface::Setup::SetupFactory<MediationLoader>::Bind<Core::Interface::Advert::IConsentProvider>(
        container);
}

}  // namespace Core::Advert
