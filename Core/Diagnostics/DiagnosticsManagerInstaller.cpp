#include "Core/Diagnostics/DiagnosticsManagerInstaller.h"

#include "Core/Diagnostics/DiagnosticsManager.h"
#include "Engine/Container/Container.h"

namespace Core::Diagnostics {

void DiagnosticsManagerInstaller::InstallBindings(Engine::Container::Container& container) {
    container.Bind<DiagnosticsManager, Core::Admin::ICheatProvider>()
        .To<DiagnosticsManager>()
        .AsSingle()
        .NonLazy();
}

}  // namespace Core::Diagnostics
