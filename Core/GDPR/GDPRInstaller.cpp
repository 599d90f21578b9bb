#include "Core/GDPR/GDPRInstaller.h"

#include "Core/GDPR/GDPRManager.h"
#include "Core/Interface/Advert/IConsentManager.h"
#include "Core/Interface/Setup/SetupFactory.h"
#include "Engine/Container/Container.h"

namespace Core::GDPR {

void GDPRInstaller::InstallBindings(Engine::Container::Container& container) {
    Core::Interface::Setup::SetupFactory<GDPRManager>::Bind<Core::Interface::Advert::IConsentManager>(
        container);
}

}  // namespace Core::GDPR
