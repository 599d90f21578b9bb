/*
 * Binds into a scene container the catalog's checkers that are scoped to the current game state.
 */
#include "Core/Requirements/RequirementSceneInstaller.h"

#include "Core/Interface/GameState/IGameStateHolder.h"

namespace Core::Requirements {

void RequirementSceneInstaller::InstallBindings(Engine::Container::Container& container) {
    const auto holder = container.TryResolve<Core::Interface::GameState::IGameStateHolder>();
    // Without a holder or a current state the scene simply gets no scoped checkers.
    if (!holder) return;
    const Core::Interface::GameState::StateType state = holder->CurrState();
    if (!state) return;
    for (const RequirementCheckerCatalog::Entry& entry : _catalog->Entries()) {
        if (!entry.Attribute || !entry.Attribute->Autoinstall) continue;
        for (const std::type_info* scope : entry.Attribute->Scope) {
            if (scope && *scope == *state.Type()) {
                entry.Bind(container);
                // One match is enough; going on would bind a checker twice if its scope repeats a
                // class.
                break;
            }
        }
    }
}

}  // namespace Core::Requirements
