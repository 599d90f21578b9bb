/*
 * Wires the localization service into the container. InstallBindings makes one manager, hands it a
 * font manager built on the spot, and binds the factory that registers it for set-up. BindCheats
 * stands apart, so an application gets the cheats only by calling it.
 */
#include "Core/Localization/LocalizationInstaller.h"

#include "Core/Admin/ICheatProvider.h"
#include "Core/Interface/Setup/SetupFactory.h"
#include "Core/Localization/FontManager.h"
#include "Core/Localization/FontSettings.h"
#include "Core/Localization/LocalizationAdmin.h"
#include "Core/Localization/LocalizationManager.h"
#include "Engine/Container/Container.h"

namespace Core::Localization {

void LocalizationInstaller::InstallBindings(Engine::Container::Container& container) {
    using Core::Interface::Localization::ILocalizationManager;
    using Core::Interface::Setup::ISetupable;
    container.Bind<LocalizationManager, ILocalizationManager, ISetupable>()
        .FromFactory([](Engine::Container::Container& c) {
            auto fonts = std::make_shared<FontManager>();
            fonts->SetSettings(c.TryResolve<FontSettings>());
            auto manager = std::make_shared<LocalizationManager>();
            // Replaces the font manager that the constructor made, which was given no settings.
            // The manager's Inject swaps it again if the container binds a FontManager.
            manager->SetFontManager(std::move(fonts));
            return manager;
        })
        .AsSingle()
        .NonLazy();
    // Registers the service with the set-up manager once it is made (as SetupFactory::Bind).
    container.Bind<Core::Interface::Setup::SetupFactory<LocalizationManager>>().AsSingle().NonLazy();
}

void LocalizationInstaller::BindCheats(Engine::Container::Container& container) {
    container.Bind<LocalizationAdmin, Core::Admin::ICheatProvider>()
        .To<LocalizationAdmin>()
        .AsSingle()
        .NonLazy();
}

}  // namespace Core::Localization
