#pragma once

#include "Engine/Container/Installer.h"

namespace Core::Automation {

// Binds the JSON parameterizer for the automation environment only, and the automation
// environment as a single instance, made at once, behind its interfaces. Admin builds install
// it; elsewhere readers find no automation environment.
class AutomationInstaller : public Engine::Container::Installer {
public:
    void InstallBindings(Engine::Container::Container& container) override;
};

}  // namespace Core::Automation
