#include "Core/Diagnostics/DiagnosticsManagerInstaller.h"

#include "Core/Common/Device/Constants.h"
#include "Core/Diagnostics/DiagnosticsManager.h"
#include "Engine/Container/Container.h"

namespace Core::Diagnostics {

void DiagnosticsManagerInstaller::InstallBindings(Engine::Container::Container& container) {
    // The test cheats crash the process and throw: a player's build must not offer them.
    if (Core::Common::Constants::Admin()) {
        container.Bind<DiagnosticsManager, Core::Admin::ICheatProvider>()
            .To<DiagnosticsManager>()
            .AsSingle()
            .NonLazy();
    } else {
        container.Bind<DiagnosticsManager>().AsSingle().NonLazy();
    }
}

}  // namespace Core::Diagnostics
