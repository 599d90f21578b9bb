/*
 * Wires the extended content kind into the container and the type registries. The kind's installer
 * registers its serialised types and binds loader, tracker and manager as single instances, so the
 * parts that ask for the tracker share one. The settings installer carries settings that were read
 * beforehand and offers them to the same container.
 */
#include "Game/ExtendedContent/ECInstaller.h"

#include "Core/Json/JsonPolymorphBuilder.h"
#include "Engine/Assets/ConfigText.h"
#include "Engine/Container/Container.h"
#include "Game/ExportedContent/ContentFactory.h"
#include "Game/ExtendedContent/ECLoader.h"
#include "Game/ExtendedContent/ECManager.h"
#include "Game/ExtendedContent/ECProfile.h"
#include "Game/ExtendedContent/ECTracker.h"

namespace Game::ExtendedContent {

void ECInstaller::RegisterTypes() {
    using Core::Json::JsonPolymorphAttribute;
    using Core::Json::JsonPolymorphBuilder;
    JsonPolymorphBuilder::Register<ECProfile>("Game.ExtendedContent.ECProfile, Game.ExtendedContent",
                                              JsonPolymorphAttribute());
    Game::ExportedContent::ContentFactory::RegisterRecord<ECRecord>("ECRecord");
}

void ECInstaller::InstallBindings(Engine::Container::Container& container) {
    // Comes before the bindings so that the types are known by the time the non-lazy manager is
    // made.
    RegisterTypes();
    container.Bind<ECLoader>().AsSingle();
    container.Bind<ECTracker>().AsSingle();
    container.Bind<ECManager>().AsSingle().NonLazy();
}

ECSettingsInstaller ECSettingsInstaller::FromAssets() {
    return ECSettingsInstaller(
        Engine::Assets::ReadSettings("ExtendedContent/ECSettings", "[EC]", false, ECSettings{},
                                     [](const std::string& text) { return ECSettings::FromJson(text); }));
}

// Order matters because of IfNotBound: settings bound earlier win, and the ones held here are then
// ignored.
void ECSettingsInstaller::InstallBindings(Engine::Container::Container& container) {
    container.Bind<ECSettings>().IfNotBound().FromInstance(_settings);
}

}  // namespace Game::ExtendedContent
