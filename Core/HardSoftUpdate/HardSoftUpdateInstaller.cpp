/*
 * Wires the update prompt into the container: the window template and the manager, the optional
 * cheats, and the settings. The settings come from JSON text or an asset and are bound as a ready
 * instance.
 */
#include "Core/HardSoftUpdate/HardSoftUpdateInstaller.h"

#include "Core/Admin/ICheatProvider.h"
#include "Core/HardSoftUpdate/HardSoftUpdateAdmin.h"
#include "Core/HardSoftUpdate/HardSoftUpdateManager.h"
#include "Core/HardSoftUpdate/HardSoftUpdateSettings.h"
#include "Core/HardSoftUpdate/HardSoftUpdateTemplates.h"
#include "Core/Json/Json.h"
#include "Engine/Assets/ConfigText.h"
#include "Engine/Container/Container.h"

namespace Core::HardSoftUpdate {

void HardSoftUpdateInstaller::InstallBindings(Engine::Container::Container& container) {
    HardSoftUpdateTemplates::Register();
    // NonLazy because the manager works from events: it must exist to hear them, even if nobody
    // asks for it.
    container.Bind<HardSoftUpdateManager>().AsSingle().NonLazy();
}

void HardSoftUpdateInstaller::BindCheats(Engine::Container::Container& container) {
    container.Bind<HardSoftUpdateAdmin, Core::Admin::ICheatProvider>().To<HardSoftUpdateAdmin>().AsSingle();
}

HardSoftUpdateSettingsInstaller HardSoftUpdateSettingsInstaller::FromJson(std::string_view text) {
    return HardSoftUpdateSettingsInstaller(std::make_shared<HardSoftUpdateSettings>(
        Core::Json::Json::Deserialize<HardSoftUpdateSettings>(text)));
}

// The empty installer is the fallback result, so a missing asset leads to no binding.
HardSoftUpdateSettingsInstaller HardSoftUpdateSettingsInstaller::FromAsset(const std::string& address) {
    return Engine::Assets::ReadSettings(address, "[HardSoftUpdate]", true, HardSoftUpdateSettingsInstaller{},
                                        [](const std::string& text) { return FromJson(text); });
}

void HardSoftUpdateSettingsInstaller::InstallBindings(Engine::Container::Container& container) {
    // Leaving the type unbound is allowed: the manager asks for the settings with TryGet and falls
    // back to an empty configuration.
    if (_settings) container.Bind<HardSoftUpdateSettings>().FromInstance(_settings);
}

}  // namespace Core::HardSoftUpdate
