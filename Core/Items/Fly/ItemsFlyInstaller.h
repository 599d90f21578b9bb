#pragma once

#include <memory>

#include "Engine/Container/Installer.h"

namespace Core::Fly {
class ProjectileConfig;
}

namespace Core::Items::Fly {

// Binds the item flights of a scene that shows counters: one ItemsTransactionFly, made when the
// container starts so that its handler is registered from the first transaction. Binds the
// projectile config too when given one and none is bound, and registers the kit's item
// projectile template. The scene binds the cameras "CameraUI" and "CameraGameplay".
class ItemsFlyInstaller final : public Engine::Container::Installer {
public:
    ItemsFlyInstaller() = default;
    explicit ItemsFlyInstaller(std::shared_ptr<Core::Fly::ProjectileConfig> projectiles)
        : _projectiles(std::move(projectiles)) {}

    // Every item flies the kit's item projectile (its own icon) on the UI layer, 1 to
    // `maximum` of them a pack, with the animation "Reward".
    static std::shared_ptr<Core::Fly::ProjectileConfig> DefaultProjectiles(int maximum = 10);

    void InstallBindings(Engine::Container::Container& container) override;

private:
    std::shared_ptr<Core::Fly::ProjectileConfig> _projectiles;
};

}  // namespace Core::Items::Fly
