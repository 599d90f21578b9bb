#include "Core/Diagnostics/DiagnosticsInstaller.h"

#include "Engine/Container/Container.h"

namespace Core::Diagnostics {

void DiagnosticsInstaller::InstallBindings(Engine::Container::Container& container) {
    // A factory, not an instance binding: the container then takes on its start-up role.
    container.Bind<Core::Interface::Diagnostics::IDiagnostics, Diagnostics>()
        .To<Diagnostics>()
        .IfNotBound()
        .FromFactory([instance = _instance](Engine::Container::Container&) { return instance; })
        .AsSingle()
        .NonLazy();
}

}  // namespace Core::Diagnostics
