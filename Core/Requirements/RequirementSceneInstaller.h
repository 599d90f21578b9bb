#pragma once

#include "Core/Requirements/RequirementCheckerCatalog.h"
#include "Engine/Container/Installer.h"

namespace Core::Requirements {

// A game state's scene container: the auto-installed checkers whose scope holds the current
// game state's class; they leave the registry with the container.
class RequirementSceneInstaller : public Engine::Container::Installer {
public:
    explicit RequirementSceneInstaller(
        RequirementCheckerCatalog& catalog = RequirementCheckerCatalog::Shared())
        : _catalog(&catalog) {}

    void InstallBindings(Engine::Container::Container& container) override;

private:
    RequirementCheckerCatalog* _catalog;
};

}  // namespace Core::Requirements
