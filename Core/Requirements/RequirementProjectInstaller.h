#pragma once

#include "Core/Requirements/RequirementCheckerCatalog.h"
#include "Engine/Container/Installer.h"

namespace Core::Requirements {

// Application container: the one RequirementChecker, then every checker of the catalog that
// has no attribute or is auto-installed without a scope, each made eagerly (its injection
// registers it).
class RequirementProjectInstaller : public Engine::Container::Installer {
public:
    explicit RequirementProjectInstaller(
        RequirementCheckerCatalog& catalog = RequirementCheckerCatalog::Shared())
        : _catalog(&catalog) {}

    void InstallBindings(Engine::Container::Container& container) override;

private:
    RequirementCheckerCatalog* _catalog;
};

}  // namespace Core::Requirements
