/*
 * Wires up the rate-us feature in two parts: the code side (types, templates, manager, tracker,
 * cheat) and the optional settings read from JSON.
 */
#include "Game/RateUs/RateUsInstaller.h"

#include "Core/Admin/ICheatProvider.h"
#include "Core/Json/Json.h"
#include "Engine/Assets/ConfigText.h"
#include "Engine/Container/Container.h"
#include "Game/RateUs/RateUsAdmin.h"
#include "Game/RateUs/RateUsManager.h"
#include "Game/RateUs/RateUsProfile.h"
#include "Game/RateUs/RateUsRequirements.h"
#include "Game/RateUs/RateUsSettings.h"
#include "Game/RateUs/RateUsTemplates.h"
#include "Game/RateUs/RateUsTracker.h"

namespace Game::RateUs {

void RateUsInstaller::InstallBindings(Engine::Container::Container& container) {
    // Before the profile loads and the requirement installers run.
    RateUsProfile::Register();
    RateUsRequirements::Register();
    RateUsTemplates::Register();
    container.Bind<RateUsManager>().AsSingle().NonLazy();
    container.Bind<RateUsTracker>().AsSingle();
}

void RateUsInstaller::BindCheats(Engine::Container::Container& container) {
    // Binds one instance under both its own class and the provider interface, so a lookup by
    // either finds the same object.
    container.Bind<RateUsAdmin, Core::Admin::ICheatProvider>().To<RateUsAdmin>().AsSingle();
}

RateUsSettingsInstaller RateUsSettingsInstaller::FromJson(std::string_view text) {
    // Settings can be read before InstallBindings runs, so the requirement kinds are registered
    // here too, ahead of the parsing that may need them.
    Game::RateUs::RateUsRequirements::Register();
    return RateUsSettingsInstaller(
        std::make_shared<RateUsSettings>(Core::Json::Json::Deserialize<RateUsSettings>(text)));
}

RateUsSettingsInstaller RateUsSettingsInstaller::FromAsset(const std::string& address) {
    // The empty installer is the fallback result: it holds no settings and so binds none.
    return Engine::Assets::ReadSettings(address, "[RateUs]", true, RateUsSettingsInstaller{},
                                        [](const std::string& text) { return FromJson(text); });
}

void RateUsSettingsInstaller::InstallBindings(Engine::Container::Container& container) {
    // With nothing bound, the manager and the cheat use the default window address.
    if (_settings) container.Bind<RateUsSettings>().FromInstance(_settings);
}

}  // namespace Game::RateUs
