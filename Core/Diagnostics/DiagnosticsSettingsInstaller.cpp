/*
 * Hands the container a ready-made options configuration; a null one binds nothing, which leaves
 * room for a later installer to bring one.
 */
#include "Core/Diagnostics/DiagnosticsSettingsInstaller.h"

#include "Engine/Container/Container.h"

namespace Core::Diagnostics {

void DiagnosticsSettingsInstaller::InstallBindings(Engine::Container::Container& container) {
    if (!_configuration || container.HasBinding<ICrashReportOptionsConfiguration>()) return;
    container.Bind<ICrashReportOptionsConfiguration>().FromInstance(_configuration);
}

}  // namespace Core::Diagnostics
