#include "Core/Setup/PendingServicesInstaller.h"

#include "Core/Interface/Setup/SetupFactory.h"
#include "Core/Setup/PendingSetups.h"
#include "Engine/Container/Container.h"

namespace Core::Setup {

using Core::Interface::Setup::SetupFactory;

void PendingServicesInstaller::InstallBindings(Engine::Container::Container& container) {
    if (_manifest) SetupFactory<PendingManifestSetup>::Bind(container);
}

}  // namespace Core::Setup
