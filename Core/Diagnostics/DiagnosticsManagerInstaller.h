#pragma once

#include "Engine/Container/Installer.h"

namespace Core::Diagnostics {

// Binds the diagnostics manager as a single instance made at once, in every build (the
// crash-report options follow remote configuration everywhere); BindCheats puts it behind
// its cheats too, for admin builds. Installed beside DiagnosticsInstaller.
class DiagnosticsManagerInstaller : public Engine::Container::Installer {
public:
    void InstallBindings(Engine::Container::Container& container) override;
    static void BindCheats(Engine::Container::Container& container);
};

}  // namespace Core::Diagnostics
