#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "Core/Fly/FlyAnimations.h"
#include "Core/Fly/ProjectileConfig.h"
#include "Engine/Container/Installer.h"

namespace Core::Fly {

// Binds the fly animations and the projectile config, each unless one is bound already.
class FlySettingsInstaller final : public Engine::Container::Installer {
public:
    FlySettingsInstaller(std::shared_ptr<FlyAnimations> flyAnimations,
                         std::shared_ptr<ProjectileConfig> projectileConfig)
        : _flyAnimations(std::move(flyAnimations)), _projectileConfig(std::move(projectileConfig)) {}

    // The fly animations of a document {"Animations": [...]}; throws on a document it cannot
    // read. The projectile config stays unset.
    static FlySettingsInstaller FromJson(std::string_view text);
    // The same from a config asset; a missing or unreadable one gives no animations, logged.
    // With a projectiles address, the projectile config of that asset too (ProjectileConfig::
    // FromJson, its animations resolved by name); a missing or unreadable one leaves it unset,
    // logged, so a scene's own default can bind.
    static FlySettingsInstaller FromAsset(const std::string& address,
                                          const std::string& projectilesAddress = {});

    const std::shared_ptr<FlyAnimations>& Animations() const { return _flyAnimations; }
    const std::shared_ptr<ProjectileConfig>& Projectiles() const { return _projectileConfig; }

    void InstallBindings(Engine::Container::Container& container) override;

private:
    std::shared_ptr<FlyAnimations> _flyAnimations;
    std::shared_ptr<ProjectileConfig> _projectileConfig;
};

}  // namespace Core::Fly
