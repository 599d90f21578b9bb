#pragma once

#include "Core/Common/Device/Constants.h"
#include "Engine/Container/Installer.h"

namespace Core::Automation {

// In admin builds: binds the JSON parameterizer for the automation environment only, and
// the automation environment as a single instance, made at once, behind its interfaces.
// In other builds it binds nothing, and readers find no automation environment.
class AutomationInstaller : public Engine::Container::Installer {
public:
    explicit AutomationInstaller(bool admin = Core::Common::Constants::Admin()) : _admin(admin) {}

    void InstallBindings(Engine::Container::Container& container) override;

private:
    bool _admin;
};

}  // namespace Core::Automation
