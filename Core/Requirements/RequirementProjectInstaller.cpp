/*
 * Binds the requirement registry and the checkers that are not tied to a scene.
 */
#include "Core/Requirements/RequirementProjectInstaller.h"

#include "Core/Requirements/RequirementChecker.h"
#include "Core/Requirements/RequirementTypes.h"

namespace Core::Requirements {

void RequirementProjectInstaller::InstallBindings(Engine::Container::Container& container) {
    // Comes before the loop because it adds LogicChecker to the shared catalog, which is the
    // default source of the entries.
    RequirementTypes::Register();
    container.Bind<RequirementChecker>().AsSingle().NonLazy();
    for (const RequirementCheckerCatalog::Entry& entry : _catalog->Entries())
        if (!entry.Attribute || (entry.Attribute->Autoinstall && entry.Attribute->Scope.empty()))
            entry.Bind(container);
}

}  // namespace Core::Requirements
