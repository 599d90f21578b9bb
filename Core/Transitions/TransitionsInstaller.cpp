#include "Core/Transitions/TransitionsInstaller.h"

#include "Core/Transitions/ScreenManager.h"
#include "Core/Transitions/TransitionTemplates.h"
#include "Engine/Container/Container.h"

namespace Core::Transitions {

void TransitionsInstaller::InstallBindings(Engine::Container::Container& container) {
    TransitionTemplates::Register();
    if (!container.HasBinding<IUIManager>())
        container.Bind<IUIManager, ScreenManager>().To<ScreenManager>().AsSingle();
}

}  // namespace Core::Transitions
