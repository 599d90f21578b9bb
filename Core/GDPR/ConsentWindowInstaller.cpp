#include "Core/GDPR/ConsentWindowInstaller.h"

#include "Core/GDPR/ConsentOffer.h"
#include "Core/GDPR/GDPRTemplates.h"
#include "Engine/Container/Container.h"

namespace Core::GDPR {

void ConsentWindowInstaller::InstallBindings(Engine::Container::Container& container) {
    container.Bind<ConsentOffer>().AsSingle().NonLazy();
    GDPRTemplates::Register();
}

}  // namespace Core::GDPR
