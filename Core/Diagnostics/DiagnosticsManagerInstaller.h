#pragma once

#include "Engine/Container/Installer.h"

namespace Core::Diagnostics {

// Binds the diagnostics manager behind itself and its cheats as a single instance made at
// once, in every build (its test cheats are how crash reporting is tried on a device).
// Installed beside DiagnosticsInstaller.
class DiagnosticsManagerInstaller : public Engine::Container::Installer {
public:
    void InstallBindings(Engine::Container::Container& container) override;
};

}  // namespace Core::Diagnostics
