/*
 * Registering runs directly while bindings are installed; nothing is bound in the container passed
 * in.
 */
#include "Core/Transitions/TransitionsInstaller.h"

#include "Core/Transitions/TransitionTemplates.h"
#include "Engine/Container/Container.h"

namespace Core::Transitions {

void TransitionsInstaller::InstallBindings(Engine::Container::Container&) {
    TransitionTemplates::Register();
}

}  // namespace Core::Transitions
