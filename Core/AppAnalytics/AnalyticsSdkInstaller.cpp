/*
 * Leaves the settings unbound when none were given, so the manager's optional lookup decides, and
 * binds the manager under its interface through the set-up factory.
 */
#include "Core/AppAnalytics/AnalyticsSdkInstaller.h"

#include "Core/AppAnalytics/AnalyticsSdkManager.h"
#include "Core/Interface/Setup/SetupFactory.h"
#include "Engine/Container/Container.h"

namespace Core::AppAnalytics {

void AnalyticsSdkInstaller::InstallBindings(Engine::Container::Container& container) {
    if (_settings) container.Bind<AnalyticsSdkSettings>().FromInstance(_settings);
    Core::Interface::Setup::SetupFactory<AnalyticsSdkManager>::Bind<IAnalyticsSdkManager>(container);
}

}  // namespace Core::AppAnalytics
