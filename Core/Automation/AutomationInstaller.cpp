/*
 * Connects the JSON source to the automation environment by a shared id, which the environment's
 * Inject asks for.
 */
#include "Core/Automation/AutomationInstaller.h"

#include "Core/Automation/AutomationEnvironment.h"
#include "Core/Automation/AutomationEnvironmentParameterizerJson.h"
#include "Engine/Container/Container.h"

namespace Core::Automation {

void AutomationInstaller::InstallBindings(Engine::Container::Container& container) {
    container.Bind<Core::Interface::Automation::IAutomationEnvironmentParameterizer>()
        .WithId(AutomationEnvironment::ParameterizerId)
        .To<AutomationEnvironmentParameterizerJson>()
        .AsSingle();
    // Binding the class and its interface together makes both names resolve to the same object, so
    // readers see the parameters it gathered.
    container.Bind<AutomationEnvironment, Core::Interface::Automation::IAutomationEnvironment>()
        .To<AutomationEnvironment>()
        .AsSingle()
        .NonLazy();
}

}  // namespace Core::Automation
