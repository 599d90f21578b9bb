/*
 * Wires the lives feature into the container in three separate installers: the services, the
 * settings and the restore flow. The settings travel from asset text through FromJson into a
 * shared LivesConfig, which is then bound as an instance. The services find that instance by type
 * when they are injected.
 */
#include "Game/Lives/LivesInstaller.h"

#include "Core/Interface/Items/IItemProvider.h"
#include "Core/Interface/Notifications/INotificationProducer.h"
#include "Core/Items/ItemExtensions.h"
#include "Core/Items/ItemTypes.h"
#include "Core/Json/Json.h"
#include "Engine/Assets/ConfigText.h"
#include "Engine/Container/Container.h"
#include "Game/Lives/LivesConfig.h"
#include "Game/Lives/LivesInitializer.h"
#include "Game/Lives/LivesManager.h"
#include "Game/Lives/LivesNotificationProducer.h"
#include "Game/Lives/LivesProvider.h"
#include "Game/Lives/LivesRestoreManager.h"
#include "Game/Lives/LivesTemplates.h"

namespace Game::Lives {

void LivesInstaller::InstallBindings(Engine::Container::Container& container) {
    container.Bind<LivesProvider, Core::Interface::Items::IItemProvider>()
        .To<LivesProvider>()
        .AsSingle()
        .NonLazy();
    container.Bind<LivesManager, Game::Interface::Lives::ILivesManager>()
        .To<LivesManager>()
        .AsSingle()
        .NonLazy();
    container.Bind<Core::Profile::IProfileInitializer, LivesInitializer>()
        .To<LivesInitializer>()
        .AsSingle()
        .NonLazy();
    // Unlike the three bindings above, this one is not marked NonLazy.
    container.Bind<Core::Interface::Notifications::INotificationProducer, LivesNotificationProducer>()
        .To<LivesNotificationProducer>()
        .AsSingle();
}

LivesSettingsInstaller LivesSettingsInstaller::FromJson(std::string_view text) {
    // Registration comes before the parse, so that the item types are known when the document is
    // read.
    Core::Items::ItemTypes::Register();
    auto config = std::make_shared<LivesConfig>(Core::Json::Json::Deserialize<LivesConfig>(text));
    // Fills in a derived name only where the document gave none; a name that is already set stays.
    const auto name = [](Core::Interface::Items::ItemReference& reference) {
        if (reference.AssetName().empty())
            reference.SetAssetName(Core::Items::ItemExtensions::Name(reference));
    };
    for (auto& item : config->Items) name(item);
    // Lives is a reference of its own, not an element of Items, so the loop above does not reach
    // it.
    name(config->Lives);
    return LivesSettingsInstaller(std::move(config));
}

LivesSettingsInstaller LivesSettingsInstaller::FromAsset(const std::string& address) {
    return Engine::Assets::ReadSettings(address, "[Lives]", true, LivesSettingsInstaller{},
                                        [](const std::string& text) { return FromJson(text); });
}

void LivesSettingsInstaller::InstallBindings(Engine::Container::Container& container) {
    // With no configuration the type stays unbound; LivesManager and LivesInitializer allow for
    // this by asking with TryGet.
    if (_config) container.Bind<LivesConfig>().FromInstance(_config);
}

void LivesRestoreInstaller::InstallBindings(Engine::Container::Container& container) {
    // The templates are registered while bindings are installed, ahead of any use of the restore
    // manager bound below.
    LivesTemplates::Register();
    container.Bind<LivesRestoreManager, Game::Interface::Lives::ILivesRestoreManager>()
        .To<LivesRestoreManager>()
        .AsSingle();
}

}  // namespace Game::Lives
