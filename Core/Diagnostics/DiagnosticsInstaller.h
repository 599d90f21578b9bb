#pragma once

#include <memory>

#include "Core/Diagnostics/Diagnostics.h"
#include "Engine/Container/Installer.h"

namespace Core::Diagnostics {

// Binds the diagnostics instance (the process's one unless told otherwise) behind
// IDiagnostics and Diagnostics, unless they are bound already; the container starts it
// eagerly, which sets the start-up tags.
class DiagnosticsInstaller : public Engine::Container::Installer {
public:
    explicit DiagnosticsInstaller(std::shared_ptr<Diagnostics> instance = Diagnostics::Instance())
        : _instance(std::move(instance)) {}

    void InstallBindings(Engine::Container::Container& container) override;

private:
    std::shared_ptr<Diagnostics> _instance;
};

}  // namespace Core::Diagnostics
