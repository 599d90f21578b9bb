#pragma once

#include "Engine/Container/Installer.h"

namespace Core::Diagnostics {

// Binds the diagnostics manager as a single instance made at once, in every build (the
// crash-report options follow remote configuration everywhere); behind its cheats too in
// admin builds only, as every cheat provider. Installed beside DiagnosticsInstaller.
class DiagnosticsManagerInstaller : public Engine::Container::Installer {
public:
    void InstallBindings(Engine::Container::Container& container) override;
};

}  // namespace Core::Diagnostics
