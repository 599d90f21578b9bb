/*
 * Puts the notification services into the container: first the profile class is registered, then
 * the factory, tracker and manager are bound. The cheats have a separate entry point, so they
 * exist only where BindCheats is called.
 */
#include "Core/Notifications/NotificationInstaller.h"

#include "Core/Interface/Setup/SetupFactory.h"
#include "Core/Notifications/NotificationAdmin.h"
#include "Core/Notifications/NotificationManager.h"
#include "Core/Notifications/NotificationProfile.h"
#include "Core/Notifications/NotificationSchedulerFactory.h"
#include "Core/Notifications/NotificationTracker.h"
#include "Engine/Container/Container.h"

namespace Core::Notifications {

void NotificationInstaller::InstallBindings(Engine::Container::Container& container) {
    // Before the profile loads: a stored record of an unregistered class is dropped.
    NotificationProfile::Register();
    container.Bind<NotificationSchedulerFactory>().AsSingle();
    container.Bind<NotificationTracker>().AsSingle();
    Core::Interface::Setup::SetupFactory<NotificationManager>::Bind<
        Core::Interface::Notifications::INotificationManager, Core::Interface::Setup::ISetupable>(container);
}

void NotificationInstaller::BindCheats(Engine::Container::Container& container) {
    // NotificationAdmin asks the injector for NotificationManager, so that binding must be
    // reachable by the time the cheats are resolved.
    container.Bind<NotificationAdmin, Core::Admin::ICheatProvider>().To<NotificationAdmin>().AsSingle();
}

}  // namespace Core::Notifications
