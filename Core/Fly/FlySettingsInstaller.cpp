/*
 * Loads the fly settings from text or config assets and binds what was loaded. FromAsset reads the
 * animations through FromJson, then adds the projectile config, whose animations are resolved
 * against the ones just read. InstallBindings skips whichever of the two is null.
 */
#include "Core/Fly/FlySettingsInstaller.h"

#include "Core/Fly/FlyJsonTypes.h"
#include "Core/Json/Json.h"
#include "Engine/Assets/ConfigText.h"
#include "Engine/Container/Container.h"

namespace Core::Fly {

FlySettingsInstaller FlySettingsInstaller::FromJson(std::string_view text) {
    // Must come before Deserialize, which needs the processor types registered to build the
    // animations' chains.
    FlyJsonTypes::Register();
    return FlySettingsInstaller(
        std::make_shared<FlyAnimations>(Core::Json::Json::Deserialize<FlyAnimations>(text)), nullptr);
}

FlySettingsInstaller FlySettingsInstaller::FromAsset(const std::string& address,
                                                     const std::string& projectilesAddress) {
    auto settings =
        Engine::Assets::ReadSettings(address, "[Fly]", true, FlySettingsInstaller(nullptr, nullptr),
                                     [](const std::string& text) { return FromJson(text); });
    if (projectilesAddress.empty()) return settings;
    settings._projectileConfig = Engine::Assets::ReadSettings(
        projectilesAddress, "[Fly]", true, std::shared_ptr<ProjectileConfig>(), [](const std::string& text) {
            return std::make_shared<ProjectileConfig>(ProjectileConfig::FromJson(text));
        });
    // Names can be resolved only when both reads gave a result; otherwise the config is kept as
    // read.
    if (settings._projectileConfig && settings._flyAnimations)
        settings._projectileConfig->ResolveAnimations(*settings._flyAnimations);
    return settings;
}

void FlySettingsInstaller::InstallBindings(Engine::Container::Container& container) {
    // IfNotBound lets an earlier binding win, so the order in which installers run matters.
    if (_flyAnimations) container.Bind<FlyAnimations>().IfNotBound().FromInstance(_flyAnimations);
    if (_projectileConfig) container.Bind<ProjectileConfig>().IfNotBound().FromInstance(_projectileConfig);
}

}  // namespace Core::Fly
