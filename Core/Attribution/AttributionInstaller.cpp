/*
 * Binds the attribution manager and its settings into a container; the profile type is registered
 * with the JSON builder before the manager is bound.
 */
#include "Core/Attribution/AttributionInstaller.h"

#include "Core/Attribution/AttributionManager.h"
#include "Core/Attribution/AttributionProfile.h"
#include "Core/Interface/Setup/SetupFactory.h"
#include "Core/Json/JsonPolymorphBuilder.h"
#include "Engine/Container/Container.h"

namespace Core::Attribution {

void AttributionInstaller::RegisterTypes() {
    Core::Json::JsonPolymorphBuilder::Register<AttributionProfile>(
        "Core.Attribution.AttributionProfile, Core.Attribution", Core::Json::JsonPolymorphAttribute());
}

void AttributionInstaller::InstallBindings(Engine::Container::Container& container) {
    RegisterTypes();
    Core::Interface::Setup::SetupFactory<AttributionManager>::Bind<IAttributionManager>(container);
}

void AttributionSettingsInstaller::InstallBindings(Engine::Container::Container& container) {
    // Because IfNotBound keeps an earlier binding, the order in which installers run decides whose
    // settings win.
    container.Bind<AttributionSettings>().IfNotBound().FromInstance(_settings);
}

}  // namespace Core::Attribution
