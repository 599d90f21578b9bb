#include "Core/Diagnostics/DiagnosticsManagerInstaller.h"

#include "Core/Diagnostics/DiagnosticsManager.h"
#include "Engine/Container/Container.h"

namespace Core::Diagnostics {

void DiagnosticsManagerInstaller::InstallBindings(Engine::Container::Container& container) {
    container.Bind<DiagnosticsManager>().AsSingle().NonLazy();
}

void DiagnosticsManagerInstaller::BindCheats(Engine::Container::Container& container) {
    // The same manager: its test cheats crash the process and throw, so admin builds only.
    container.Bind<Core::Admin::ICheatProvider>().To<DiagnosticsManager>().AsSingle();
}

}  // namespace Core::Diagnostics
