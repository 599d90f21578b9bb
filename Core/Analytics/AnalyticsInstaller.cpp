/*
 * Sets up the sessions, the analytics service and the deferred events through the set-up factory,
 * with the cheats kept apart.
 */
#include "Core/Analytics/AnalyticsInstaller.h"

#include "Core/Admin/ICheatProvider.h"
#include "Core/Analytics/DeferredAnalyticsManager.h"
#include "Core/Analytics/QAN.h"
#include "Core/Analytics/QANCheatProvider.h"
#include "Core/Analytics/SessionManager.h"
#include "Core/Interface/Setup/SetupFactory.h"
#include "Engine/Container/Container.h"

namespace Core::Analytics {

void AnalyticsInstaller::InstallBindings(Engine::Container::Container& container) {
    using Core::Interface::Setup::SetupFactory;
    SetupFactory<SessionManager>::Bind<>(container);
    SetupFactory<QAN>::Bind<>(container);
    SetupFactory<DeferredAnalyticsManager>::Bind<IDeferredAnalyticsManager>(container);
}

// InstallBindings doesn't call this, so a build that wants the switches must call it itself.
void AnalyticsInstaller::BindCheats(Engine::Container::Container& container) {
    container.Bind<QANCheatProvider, Core::Admin::ICheatProvider>()
        .To<QANCheatProvider>()
        .AsSingle()
        .NonLazy();
}

}  // namespace Core::Analytics
