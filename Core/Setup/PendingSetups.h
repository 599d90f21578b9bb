#pragma once

#include "Core/Interface/Setup/ISetupable.h"
#include "Core/Interface/Setup/SetupAttribute.h"
#include "Engine/Tasks/Task.h"

namespace Core::Setup {

// Stand-ins for the set-ups of services that are not built yet. Each grants its service's
// ids one frame after it starts, with that service's dependencies, so the start sequence
// runs its full order. Remove each one when its service lands.
class PendingSetup : public Core::Interface::Setup::ISetupable {
public:
    Engine::Tasks::Task<bool> Setup() override;
};

// Grants Manifest after Profile and GDPR.
class PendingManifestSetup final : public PendingSetup {
public:
    static Core::Interface::Setup::SetupAttribute SetupDeclaration();
};

}  // namespace Core::Setup
