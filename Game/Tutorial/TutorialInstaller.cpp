/*
 * Connects the tutorial classes to the JSON builder and the containers. A scene install registers
 * the stored classes before it binds the services, while the cheats go separately into the project
 * container.
 */
#include "Game/Tutorial/TutorialInstaller.h"

#include "Core/Admin/ICheatProvider.h"
#include "Core/Json/JsonPolymorphBuilder.h"
#include "Engine/Container/Container.h"
#include "Game/Tutorial/TutorialCheatsProvider.h"
#include "Game/Tutorial/TutorialManager.h"
#include "Game/Tutorial/TutorialProfile.h"
#include "Game/Tutorial/TutorialRecord.h"
#include "Game/Tutorial/TutorialTracker.h"
#include "Game/Tutorial/UI/TutorialUIInstaller.h"

namespace Game::Tutorial {

void TutorialInstaller::RegisterTypes() {
    using Core::Json::JsonPolymorphAttribute;
    using Core::Json::JsonPolymorphBuilder;
    // The string is the name the class goes by in JSON, so changing it breaks the link to profiles
    // stored under the old one.
    JsonPolymorphBuilder::Register<TutorialProfile>("Game.Tutorial.TutorialProfile, Game.Tutorial",
                                                    JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<TutorialRecord>("Game.Tutorial.TutorialRecord, Game.Tutorial",
                                                   JsonPolymorphAttribute());
}

void TutorialInstaller::InstallBindings(Engine::Container::Container& container) {
    RegisterTypes();
    container.Bind<TutorialTracker>().AsSingle();
    // Registration happens in the manager's Inject; made on first request, it would leave the
    // tutorials' triggers unheard until then.
    container.Bind<TutorialManager>().AsSingle().NonLazy();
    // The display manager and the tutorial notices live beside the scripts that use them.
    container.Install<UI::TutorialUIInstaller>();
}

void TutorialInstaller::BindCheats(Engine::Container::Container& project) {
    // Both types lead to one provider, so it can be listed through the interface or resolved by
    // its class.
    project.Bind<Core::Admin::ICheatProvider, TutorialCheatsProvider>()
        .To<TutorialCheatsProvider>()
        .AsSingle();
}

}  // namespace Game::Tutorial
