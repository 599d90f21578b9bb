#include "Core/Fly/FlySettingsInstaller.h"

#include "Core/Fly/FlyJsonTypes.h"
#include "Core/Json/Json.h"
#include "Engine/Assets/ConfigText.h"
#include "Engine/Container/Container.h"

namespace Core::Fly {

FlySettingsInstaller FlySettingsInstaller::FromJson(std::string_view text) {
    FlyJsonTypes::Register();
    return FlySettingsInstaller(
        std::make_shared<FlyAnimations>(Core::Json::Json::Deserialize<FlyAnimations>(text)), nullptr);
}

FlySettingsInstaller FlySettingsInstaller::FromAsset(const std::string& address) {
    return Engine::Assets::ReadSettings(address, "[Fly]", true, FlySettingsInstaller(nullptr, nullptr),
                                        [](const std::string& text) { return FromJson(text); });
}

void FlySettingsInstaller::InstallBindings(Engine::Container::Container& container) {
    if (_flyAnimations) container.Bind<FlyAnimations>().IfNotBound().FromInstance(_flyAnimations);
    if (_projectileConfig) container.Bind<ProjectileConfig>().IfNotBound().FromInstance(_projectileConfig);
}

}  // namespace Core::Fly
